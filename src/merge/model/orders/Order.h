#pragma once

#include "merge/model/board/Cell.h"
#include "merge/model/orders/OrderData.h"

namespace Bramblewick::MergePackage {

/// The cells that hold the item of one entry of an order.
struct OrderTargetCell {
    std::string ItemId;
    CellList Cells;
};

/// An open order and the board cells that match it. A cell may match several orders at once.
class Order {
public:
    explicit Order(OrderDataPtr orderData);

    [[nodiscard]] const std::string& Key() const { return data->Key; }
    [[nodiscard]] const OrderDataPtr& GetData() const { return data; }
    /// One for every entry of the order, in its order.
    [[nodiscard]] const std::vector<OrderTargetCell>& TargetCells() const { return _targetCells; }
    /// The cells whose items a completion takes: at most one per entry, and never the same one twice.
    [[nodiscard]] const CellList& CompletionCells() const { return _completionCells; }
    [[nodiscard]] bool CanBeCompleted() const { return _completionCells.size() == data->Items.size(); }
    /// Every matching cell, once.
    [[nodiscard]] CellList GetHighlightedCells() const;

    /// These tell whether the matches changed.
    bool AddCellToTarget(const CellPtr& cell);
    bool RemoveCellFromTarget(const CellPtr& cell);

private:
    void UpdateCompletionCells();

    OrderDataPtr data;
    std::vector<OrderTargetCell> _targetCells;
    CellList _completionCells;
};
using OrderPtr = std::shared_ptr<Order>;
using OrderList = std::vector<OrderPtr>;

} // namespace Bramblewick::MergePackage
