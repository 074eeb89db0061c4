/*
 * Builds a card for each current job and handles accepting one. Enabling the panel calls Refresh,
 * which updates the world map, copies and sorts the saved jobs, spawns the cards and picks a
 * tutorial target. A press on a card goes to the engine facade, and its result comes back through
 * a callback that removes the job from the save and refreshes again. Inject must come before the
 * first enable, because Refresh relies on the services.
 */
#include "ui/gameplay/JobsPanel.h"

#include "career/jobs/GameJob.h"
#include "career/jobs/WorldMapJobsState.h"
#include "career/wallet/IWalletService.h"
#include "core/facade/QZVEngine.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "ui/gameplay/JobView.h"
#include "ui/hub/CardList.h"
#include "ui/hub/common/LevelWidget.h"

#include <algorithm>

namespace UI {

void JobsPanel::Inject(Engine::DiContainer& container)
{
    // Kept because every Refresh needs it to spawn cards.
    _container = &container;
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _qzvEngine = container.Resolve<Core::QZVEngine>();
    _wallet = container.Resolve<Career::IWalletService>();
}

void JobsPanel::Awake()
{
    if (_parts.CloseButton)
        _closeClick = _parts.CloseButton->onClick().Add([this] {
            gameObject()->SetActive(false);
            if (_onHide) {
                // Moved out and cleared before the call, so the action runs once and may itself
                // register a new one.
                std::function<void()> onHide = std::move(_onHide);
                _onHide = nullptr;
                onHide();
            }
        });
}

void JobsPanel::OnEnable()
{
    // Undoes an earlier DisableCloseButton, which therefore lasts only until the next enable.
    if (_parts.CloseButton) _parts.CloseButton->gameObject()->SetActive(true);
    Refresh();
    // Reset after Refresh has used it, so a request made before enabling serves one opening. A
    // later Refresh clears the target unless the flag is set again.
    ShowTutorialHand = false;
    _inactiveTimer = 0.0f;
}

void JobsPanel::Update()
{
    if (!_tutorialTargetButton) return;
    // The press tip that would point at the target is not part of the game yet; the timer runs.
    if (Engine::Input::touchCount() > 0) _inactiveTimer = 0.0f;
    else _inactiveTimer += Engine::Time::deltaTime();
}

void JobsPanel::Refresh()
{
    if (_parts.ExpBar) _parts.ExpBar->Refresh(false);
    // The views are dropped before their cards are cleared.
    _jobsViews.clear();
    if (!_parts.Content) return;
    UI::CardList::Clear(*_parts.Content);
    // The customers' current orders, topped up and expired as the map does.
    _qzvEngine->RefreshWorldMap();
    // Read after the map refresh, so the list includes its changes.
    auto game = _persistent->GetInstance<Persistent::GameState>();
    // A copy, so sorting for display leaves the saved order alone.
    std::vector<std::shared_ptr<Career::GameJob>> jobs;
    if (game && game->WorldMapJobs && game->WorldMapJobs->GameJobs) jobs = *game->WorldMapJobs->GameJobs;
    // Gold jobs first, then video, then premium, in list order within each.
    auto rowOf = [](Career::EJobPriceType type) {
        return type == Career::EJobPriceType::Gold ? 0 : (type == Career::EJobPriceType::Video ? 1 : 2);
    };
    // The sort must be stable to keep list order within a type: premium A, gold B, video C, gold D
    // becomes B, D, C, A.
    std::stable_sort(jobs.begin(), jobs.end(), [&rowOf](const auto& a, const auto& b) { return rowOf(a->PriceType) < rowOf(b->PriceType); });
    int row = 0;
    for (const std::shared_ptr<Career::GameJob>& job : jobs) {
        Engine::GameObject* card = UI::CardList::Spawn(*_container, _parts.JobViewTemplate, *_parts.Content, row++, _parts.CardHeight, RowSpacing);
        auto* view = card ? card->GetComponent<JobView>() : nullptr;
        if (!view) continue;
        // The capture shares ownership of the job, so it outlives its removal from the saved list
        // while the card can still be pressed.
        view->OnAccepted = [this, job] { Accept(job); };
        view->Setup(job);
        _jobsViews.emplace_back(view);
    }
    PickTutorialTarget(jobs);
}

void JobsPanel::PickTutorialTarget(const std::vector<std::shared_ptr<Career::GameJob>>& jobs)
{
    _tutorialTargetButton = nullptr;
    if (!ShowTutorialHand) return;
    auto firstOf = [&](Career::EJobPriceType type) -> JobView* {
        for (size_t i = 0; i < jobs.size() && i < _jobsViews.size(); ++i)
            if (jobs[i]->PriceType == type) return _jobsViews[i].get();
        return nullptr;
    };
    // Premium is tried before gold, and only the first job of each type is compared with the
    // wallet. Video jobs are not considered.
    if (JobView* premium = firstOf(Career::EJobPriceType::Premium); premium && _wallet->Premium() >= premium->JobPrice)
        _tutorialTargetButton = premium->parts().AcceptButton;
    else if (JobView* gold = firstOf(Career::EJobPriceType::Gold); gold && _wallet->Gold() >= gold->JobPrice)
        _tutorialTargetButton = gold->parts().AcceptButton;
}

void JobsPanel::Accept(const std::shared_ptr<Career::GameJob>& job)
{
    // The result may arrive after the panel is gone, so the callback holds a checked reference
    // instead of a bare this.
    Engine::Ref<JobsPanel> self(this);
    const std::string guid = job->Guid;
    _qzvEngine->AcceptJob(job, [self, guid](Core::EAcceptJobResult result) {
        if (self) self->HandleAcceptResult(guid, result);
    });
}

void JobsPanel::HandleAcceptResult(const std::string& guid, Core::EAcceptJobResult result)
{
    // Any other result leaves the job in the list.
    if (result != Core::EAcceptJobResult::Success) return;
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (game && game->WorldMapJobs && game->WorldMapJobs->GameJobs) {
        auto& jobs = *game->WorldMapJobs->GameJobs;
        // Matched by guid, so it works even if the list was rebuilt meanwhile; no match removes
        // nothing.
        jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [&guid](const auto& j) { return j && j->Guid == guid; }), jobs.end());
    }
    _persistent->SetDirty<Persistent::GameState>();
    if (OnJobAccepted) OnJobAccepted();
    // Checked after the listener, which may have hidden the panel. A hidden panel catches up in
    // OnEnable.
    if (gameObject()->activeInHierarchy()) Refresh();
}

void JobsPanel::DisableCloseButton()
{
    if (_parts.CloseButton) _parts.CloseButton->gameObject()->SetActive(false);
}

void JobsPanel::HandleJobAccepted(int /*index*/) {}

} // namespace UI
