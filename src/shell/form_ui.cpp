// File names cross here between the dialogs' QString and the core's UTF-8 std::string.
#include "shell/form_ui.h"

#include "export/picture_png.h"
#include "files/picture_import.h"
#include "shell/base_form.h"

namespace orved {

namespace {

std::optional<std::string> toStd(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    return name->toStdString();
}

}  // namespace

std::optional<std::string> FormUi::openPicFile()
{
    m_openedName = toStd(m_form.dialogs().openPicFile(&m_form));
    return m_openedName;
}

std::optional<std::string> FormUi::savePicFile(const std::string& initialName)
{
    return toStd(m_form.dialogs().savePicFile(&m_form, QString::fromStdString(initialName)));
}

std::optional<std::string> FormUi::openIldaFile()
{
    return toStd(m_form.dialogs().openIldaFile(&m_form));
}

std::optional<IldaFrameAnswer> FormUi::chooseIldaFrame(const IldaFile& file, int proposed)
{
    IldaFrameQuestion question;
    question.frameCount = file.frameCount();
    question.proposed = proposed;
    question.preview = [&file](int frame, bool keepOrder) {
        Picture p;
        if (file.loadFrame(frame, p, {keepOrder}) != IldaProblem::None)
            return QImage();
        return pictureImage(p.x, p.y);
    };
    return m_form.dialogs().chooseIldaFrame(&m_form, question);
}

std::optional<ExportTarget> FormUi::exportPicFile(const std::vector<std::string>& filters)
{
    QStringList list;
    for (const std::string& f : filters)
        list << QString::fromStdString(f);
    const std::optional<ExportAnswer> answer = m_form.dialogs().exportPicFile(&m_form, list);
    if (!answer)
        return std::nullopt;
    return ExportTarget{answer->name.toStdString(), answer->filter.toStdString()};
}

bool FormUi::askYesNo(const std::string& text)
{
    return m_form.dialogs().askYesNo(&m_form, QString::fromStdString(text));
}

std::optional<bool> FormUi::askYesNoCancel(const std::string& text)
{
    return m_form.dialogs().askYesNoCancel(&m_form, QString::fromStdString(text));
}

void FormUi::showError(const std::string& text)
{
    m_form.dialogs().showError(&m_form, QString::fromStdString(text));
}

void FormUi::showInformation(const std::string& title, const std::string& text)
{
    m_form.dialogs().showInformation(&m_form, QString::fromStdString(title), QString::fromStdString(text));
}

}  // namespace orved
