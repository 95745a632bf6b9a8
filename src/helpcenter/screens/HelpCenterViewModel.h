/*
 * Carries what a help desk screen needs to know about its subject: an id to request by and a name
 * for its title. Models made from a record copy its values and link to the model of the screen
 * they were opened from; the search variant adds the query.
 */
#pragma once

#include "helpcenter/helpdesk/HelpDeskRecords.h"
#include "helpcenter/views/IViewModel.h"

namespace Bramblewick::JovCenterTool {

class HelpCenterViewModel : public IViewModel {
public:
    HelpCenterViewModel(std::int64_t id, std::string name, std::string description)
        : _id(id), _name(std::move(name)), _description(std::move(description)) {}
    /// Of a category or a section.
    HelpCenterViewModel(const CategoryModel& record, ViewModelPtr parentModel)
        : ParentModel(std::move(parentModel)), _id(record.id), _name(record.name), _description(record.description) {}

    // Shared ownership, so a model keeps its chain of parents alive. Null when built without a
    // record.
    ViewModelPtr ParentModel;

    std::int64_t Id() const override { return _id; }
    void SetId(std::int64_t id) override { _id = id; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    const std::string& Description() const override { return _description; }
    void SetDescription(std::string description) override { _description = std::move(description); }

private:
    std::int64_t _id;
    std::string _name;
    std::string _description;
};

class HelpCenterSearchResultViewModel : public HelpCenterViewModel {
public:
    HelpCenterSearchResultViewModel(std::string query, std::int64_t id, std::string name)
        : HelpCenterViewModel(id, std::move(name), ""), Query(std::move(query)) {}

    // Kept apart from the name, so the title can differ from the text searched for.
    std::string Query;
};

} // namespace Bramblewick::JovCenterTool
