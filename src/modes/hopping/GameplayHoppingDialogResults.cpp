/*
 * Closes each round of a hopping duel and settles the duel once one side has enough rounds.
 * EndRound appends both scores to roundsResults, and PlayerWinCheck recounts the wins from that
 * whole list. The duel then either waits for the next round or stores its outcome, any winnings
 * and the player's record in one settings transaction.
 */
#include "modes/hopping/GameplayHoppingDialog.h"

#include <algorithm>

#include "car/CarManager.h"
#include "car/hydraulics/BaseCarController.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/wallet/ICreditsManager.h"
#include "modes/events/GameEventsManager.h"
#include "modes/hopping/RoundResultsPanel.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

constexpr int roundsToWin = 2;
constexpr int respectForWin = 2;

} // namespace

void GameplayHoppingDialog::EndRound() {
    const Ref<BaseCarController> player = CarManager::ins->PlayerCarController;
    const Ref<BaseCarController> opponent = CarManager::ins->OpponentCarController;
    // The casts drop the fraction before the scores are compared: 12.9 against 12.1 is stored as
    // 12 against 12, a tie. This must precede PlayerWinCheck, which reads the last entry.
    roundsResults.push_back(
        {round, static_cast<int>(player->fixedMaxDistance), static_cast<int>(opponent->fixedMaxDistance)});
    player->CheckHeight = opponent->CheckHeight = false;
    blockPushPanel->SetActive(true);
    StopOpponent();
    PlayerWinCheck();
}

void GameplayHoppingDialog::PlayerWinCheck() {
    Log::Info("PlayerWinCheck");
    const auto wins = std::ranges::count_if(roundsResults, &HoppingRoundResult::IsPlayerWin);
    const bool won = wins >= roundsToWin;
    // Rounds that were not won count as lost. After 1 win and 1 loss neither flag holds and a
    // third round follows; 2 wins out of 2 end the duel early.
    const bool lost = std::ssize(roundsResults) - wins >= roundsToWin;
    stage = won || lost ? Stage::Finished : Stage::Waiting;
    tapToStartPanel->SetActive(stage == Stage::Waiting);
    winPanel->SetActive(won);
    losePanel->SetActive(lost);
    roundPanel->SetActive(true);
    const Ref<RoundResultsPanel> panels[] = {resultsPanel1, resultsPanel2, resultsPanel3};
    // Rounds count from 1 and there are three panels, so round must be 1 to 3 here. It is raised
    // only further down, after this panel is filled.
    panels[round - 1]->UpdateView(roundsResults.back());

    if (stage == Stage::Waiting) {
        nextRoundText->SetTranslated("ROUND {0}", ++round);
        _automaticStart = StartRoutine(this, StartByItself());
        return;
    }
    Settings().Transact([&] {
        auto& count = won ? Settings().HoppingWinsCount : Settings().HoppingLoseCount;
        count.Set(count.Get() + 1);
        if (won) PayWinnings();
        SaveLastHoppingResults();
    });
}

void GameplayHoppingDialog::PayWinnings() {
    const GameEventsManager& events = *GameEventsManager::ins;
    const int money = 2 * events.CurrentBet;
    // Without a bet the experience is halved in whole numbers: 25 would give 12.
    const int experience = events.Gamebalance.expForHopping / (money ? 1 : 2);
    rewardMoneyText->Object().Parent()->SetActive(money != 0);
    rewardMoneyText->SetText(std::to_string(money));
    rewardExpText->SetText(std::to_string(experience));
    Settings().Respect.Set(Settings().Respect.Get() + respectForWin);
    if (money) Wallet().GiveReward(CurrencyItemID::MONEY_CURRENCY_ITEM_ID, money);
    Wallet().GiveReward(CurrencyItemID::EXPERIENCE, experience);
}

void GameplayHoppingDialog::SaveLastHoppingResults() {
    const CarData& car = CarManager::ins->currentCarData;
    // The record gets its car's ids just before it is stored.
    playerCurrentHoppingData.CarID = car.carID;
    playerCurrentHoppingData.CarGarageID = car.GarageID;
    Settings().LastHopping.Set(playerCurrentHoppingData);
}

} // namespace rz
