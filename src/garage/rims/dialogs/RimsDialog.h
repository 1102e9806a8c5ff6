/*
 * Declares the rims window, whose private fields hold the query for shared rims: sort, skip and
 * name together decide what Request asks for, and they last from one page to the next.
 */
#pragma once

#include "garage/hub/TuningEditorDialog.h"
#include "social/designs/SharedRim.h"

namespace rz {

class Label;
class Slider;
class Template;
class TextField;
enum class SearchSorting;

// The player's saved rims and, a page at a time, those that everybody published. A tap puts a rim on the car and in
// the working copy; from here rims are made, edited, cloned from the car, deleted and published.
class RimsDialog : public TuningEditorDialog {
public:
    void OnOpen(const Params& param) override;

    void EnableMyRims();
    void EnableComunityRims();
    void SortByInstalls();
    void SortByNew();
    void FindByName();
    void DownloadNextRims();
    void DownloadPreviousRims();
    void SelectRims(int index);
    void SelectSharedRims(int index);
    void CreateNewRim();
    void EditCurrentRims();
    void CloneRimFromCar();
    void RemoveCurrentRims();
    void SetupDefaultRims();
    void OnChangeRimsSize(float size);
    void PublishRimsToCommunity();

    // Step of the skip, and the page size from which a NEXT tile appears.
    int limitCount = 3;

private:
    void LoadCreatedRims();
    void LoadComunityRims(const std::vector<SharedRim>& page);
    void Request(const std::string& name);
    void UpdateSelectors();
    // Overwrites the working copy and the car's custom rims with `rim`, held to the limits.
    void PutOn(const RimData& rim);
    // `index` counts within the rims of the current tab.
    void Mark(int index);

    bool isComunityRims = false;
    int sortRims = 1;
    int skipCount = 0;
    // The name last sent, not the field's present text: typing without searching does not change
    // what the page buttons ask for.
    std::string _searched;
    // Number of the newest request; answers to older ones are dropped.
    int _request = 0;
    // The shared page last drawn, in tile order.
    std::vector<SharedRim> _shared;
    std::shared_ptr<Template> rimItemPrefab, sharedRimViewPrefab, nextPrevPrefab;
    Ref<SceneObject> content, sharedContent, editPanel, editMine, cloneRims, publishRims, copyrightInfoPanel, _sorting,
        _emptyNote;
    Ref<Label> _emptyText;
    Ref<TextField> inputRimNameField;
    Ref<Slider> _size;

    BOOST_DESCRIBE_CLASS(RimsDialog, (TuningEditorDialog),
                         (EnableMyRims, EnableComunityRims, SortByInstalls, SortByNew, FindByName, DownloadNextRims,
                          DownloadPreviousRims, CreateNewRim, EditCurrentRims, CloneRimFromCar, RemoveCurrentRims,
                          SetupDefaultRims, OnChangeRimsSize, PublishRimsToCommunity, limitCount),
                         (),
                         (rimItemPrefab, sharedRimViewPrefab, nextPrevPrefab, content, sharedContent, editPanel,
                          editMine, cloneRims, publishRims, copyrightInfoPanel, _sorting, _emptyNote, _emptyText,
                          inputRimNameField, _size))
};

} // namespace rz
