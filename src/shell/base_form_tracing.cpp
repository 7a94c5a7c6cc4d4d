// The tracing picture under the drawing surface, and the About box.
#include <QFileInfo>

#include "files/tracing/tracing_picture.h"
#include "files/tracing_commands.h"
#include "shell/about_form.h"
#include "shell/base_form.h"
#include "shell/tracing_wait.h"
#include "shell/widgets/speed_button.h"

namespace orved {

void TBaseForm::SpeedButtonLoadPictureClick()
{
    // Cancelling the file dialog leaves the editor and the controls untouched.
    const std::optional<QString> name = dialogs().openTracingPicture(this);
    if (!name)
        return;
    // The prepared state is shown before the wait, so the controls show it while decoding runs;
    // tracingLoadShow follows only when the decode succeeds.
    tracingLoadPrepare(m_ed);
    syncControls();
    if (decodeTracingPicture(*name))
        tracingLoadShow(m_ed, QFileInfo(*name).absoluteFilePath().toStdString());
    syncControls();
}

bool TBaseForm::decodeTracingPicture(const QString& name)
{
    const std::optional<TracingPicture> picture = waitForTracingPicture(this, name);
    if (!picture)
        return false;  // cancelled: the previous picture stays, as for any failure
    if (!picture->ok()) {
        dialogs().showError(this, picture->error);
        return false;
    }
    // ImageDraw is replaced only here, after a successful decode.
    ImageDraw = picture->image;
    return true;
}

void TBaseForm::SpeedButtonPicVisibleClick()
{
    m_ed.SpeedButtonPicVisibleDown = SpeedButtonPicVisible->isButtonDown();
    orved::SpeedButtonPicVisibleClick(m_ed);
    syncControls();
}

void TBaseForm::SpeedButtonAboutClick()
{
    // m_about may be null; FormActivate runs in both cases, so the scene is redrawn after the box
    // closes.
    if (m_about)
        m_about->exec();
    FormActivate();
}

}  // namespace orved
