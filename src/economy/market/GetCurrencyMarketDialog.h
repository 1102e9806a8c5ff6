/*
 * Declares the gold shop, the cell that it repeats for each product, and the store's question,
 * which shows its product in the same kind of cell.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Image;
class Label;
class Texture;
struct StoreProduct;

// One gold pack.
class GoldPackView : public Component {
public:
    void Init(const StoreProduct& product);
    void Purchase();

private:
    Ref<Label> _title;
    Ref<Image> _picture;
    Ref<Label> _goldAmount;
    // May be null; Init then shows no price.
    Ref<Label> _price;
    // Set by Init, which therefore has to run before Purchase.
    std::string _productID;

    BOOST_DESCRIBE_CLASS(GoldPackView, (Component), (Purchase), (), (_title, _picture, _goldAmount, _price))
};

class GetCurrencyMarketDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;

    // Null for a product that has none.
    static std::shared_ptr<Texture> GetProductIcon(const std::string& productID);

private:
    // Cloned into _items for each product when the dialog opens.
    Ref<GoldPackView> _itemPrefab;
    Ref<SceneObject> _items;

    BOOST_DESCRIBE_CLASS(GetCurrencyMarketDialog, (BasePopUpDialog), (), (), (_itemPrefab, _items))
};

// The store's question. Parameter 0: the product's id.
class StorePurchaseDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void Confirm();

private:
    Ref<GoldPackView> _item;
    // Stays false unless Confirm ran, so a close without it answers no.
    bool _confirmed = false;

    BOOST_DESCRIBE_CLASS(StorePurchaseDialog, (BasePopUpDialog), (Confirm), (), (_item))
};

} // namespace rz
