#include "config/settings_pages.h"

#include "config/page_editing.h"
#include "config/pulse_requests.h"
#include "config/settings_page_layouts.h"
#include "config/spin_edit.h"
#include "config/spin_edit_rules.h"

#include <QWidget>

namespace velmora {

SettingsPages::SettingsPages(DeviceImage& image, const MemoryMap& map, TimeSource& time, QObject* parent)
    : QObject(parent)
{
    pages_ = {BuildCodesPage(controls_),      BuildLocksPage(controls_),      BuildSignalsPage(controls_),
              BuildAntiTheftPage(controls_),  BuildAntiHijackPage(controls_), BuildArmingPage(controls_)};

    // The editing is connected only now: the pages start in their designed state.
    // The spin edits store each number shown before the edit it makes is run.
    spinRules_ = new SpinEditRules(controls_, time, this);
    editing_ = new PageEditing(controls_, std::vector<QWidget*>(pages_.begin(), pages_.end()), this);
    pulses_ = new PulseRequests(controls_, this);
    connect(pulses_, &PulseRequests::requested, this, &SettingsPages::pulseDiagramRequested);
    for (int i = 1; i <= kSpinEditCount; ++i) {
        SpinEdit* edit = controls_.spinEdit(i);
        // The picture is asked for before the step bookkeeping of the entry.
        connect(edit, &SpinEdit::entered, this, [this, i] {
            pulses_->entered(i);
            spinRules_->enter(i);
        });
        connect(edit, &SpinEdit::left, this, [this, i] { pulses_->left(i); });
    }
    codec_ = std::make_unique<ImageCodec>(controls_, *editing_, image, map, page(0));
}

SettingsPages::~SettingsPages()
{
    for (const QPointer<QWidget>& page : pages_) {
        if (page && !page->parent())
            delete page.data();
    }
}

}  // namespace velmora
