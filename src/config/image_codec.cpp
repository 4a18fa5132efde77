#include "config/image_codec.h"

#include "config/page_editing.h"
#include "settings/code_checks.h"
#include "config/code_edit.h"
#include "settings/device_image.h"
#include "settings/encodings.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/write_plan.h"
#include "config/settings_controls.h"
#include "guards/layout_refusal.h"
#include "platform/dialogs.h"

#include <QTabWidget>

namespace velmora {

namespace {


// A refused code's edit can take the focus only while its page is the one shown, in every
// page control around it: the refusal can come from the tool bar while "&Monitoring" is shown.
void bringToFront(QWidget* page)
{
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (QWidget* tab = tabs->widget(i); tab == page || tab->isAncestorOf(page)) {
                tabs->setCurrentIndex(i);
                break;
            }
        }
    }
}

}  // namespace

ImageCodec::ImageCodec(SettingsControls& controls, PageEditing& editing, DeviceImage& image, const MemoryMap& map,
                       QWidget* codesPage)
    : c_(controls), editing_(editing), image_(image), map_(map), codesPage_(codesPage)
{
}

void ImageCodec::DecodeImage(bool rebuildEventList)
{
    const Settings held = DecodeSettings(image_, map_);
    if (hooks_.decoded)
        hooks_.decoded(held);
    showSettings(held);
    if (rebuildEventList && hooks_.listHistory)
        hooks_.listHistory();
}

void ImageCodec::showSettings(const Settings& given)
{
    const Settings s = AsPagesShow(given);
    editing_.show(s);
    if (hooks_.listRemotesAndTokens)
        hooks_.listRemotesAndTokens();
    if (hooks_.setScenarioSecond)
        hooks_.setScenarioSecond(s.item(u"remotes.scenario") == 1);

    // The image may hold another number than the one shown (one outside its page's range, a
    // third lock pulse without the second): what the pages show is what a write will send.
    EncodeNumbers(collectSettings(), image_, map_);
}

Settings ImageCodec::collectSettings() const
{
    Settings s = editing_.collect();
    s.set(u"remotes.scenario", hooks_.scenarioSecond && hooks_.scenarioSecond() ? 1 : 0);
    return s;
}

bool ImageCodec::EncodeImage()
{
    return EncodeImage(collectSettings());
}

bool ImageCodec::EncodeImage(const Settings& s)
{
    if (const std::optional<CodeRefusal> refusal = EncodeForWrite(s, image_, map_)) {
        if (dialogs_)
            ShowRefusal(CodesRefusal(*refusal), *dialogs_, {});
        CodeEdit* edit = c_.codeAntiTheft;
        switch (refusal->focus) {
        case CodeKind::Program:
            edit = c_.codeProgram;
            break;
        case CodeKind::Emergency:
            edit = c_.codeEmergency;
            break;
        case CodeKind::AntiHijack:
            edit = c_.codeAntiHijack;
            break;
        case CodeKind::AntiTheft:
            break;
        }
        bringToFront(codesPage_);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

}  // namespace velmora
