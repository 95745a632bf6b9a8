#pragma once

#include "engine/scene/Component.h"
#include "merge/model/tasks/TasksConfiguration.h"

namespace Bramblewick {

class Button;
class Image;
class Label;

/// One row of the task popup. It shows a price in any currency, but sells only what is priced in Coins.
class TaskItem : public Component {
public:
    static void Describe(Fields<TaskItem>& fields);

    void Init(MergePackage::TaskDataPtr data);

private:
    void ShowPrice(float cost, const Sprite& currencySprite, const std::string& currencyName);
    void PurchaseTask();

    Ref<Button> _purchaseButton;
    Ref<Image> _taskIcon;
    Ref<Label> _taskText;
    Ref<Image> _taskPurchaseCurrency;
    Ref<Label> _taskPurchaseCost;
    Sprite _coinSprite;
    Sprite _gemSprite;
    Sprite _energySprite;
    bool _purchased = false;
    MergePackage::TaskDataPtr _taskData;
    bool _coinPurchase = false;
    bool _gemPurchase = false;
    bool _energyPurchase = false;
};

} // namespace Bramblewick
