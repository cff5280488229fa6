#pragma once

#include <QString>

namespace tavrel::app {

/// Identifiers of the main dialog's controls; each control's objectName is "control" + id.
enum ControlId : int {
    kLoadButton = 1000,
    kPictureFrame = 1001,
    kDeleteButton = 1002,
    kClearButton = 1003,
    kDiagnosisButton = 1017,
    kOthersText = 1020,
    kNormalList = 1022,
    kAbnormalList = 1023,
    kNormalRadio = 1025,
    kAbnormalRadio = 1026,
    kImpressionText = 1028,
};

/// String 101: the about item of the main dialog's window menu.
inline constexpr const char* kAboutMenuText = "Tavrel 정보(&A)...";

/// "control1000" and so on: how tests and style sheets find a control.
inline QString ControlObjectName(int id)
{
    return QStringLiteral("control%1").arg(id);
}

} // namespace tavrel::app
