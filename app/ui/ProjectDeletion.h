#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace vexlo {

class XcodeProject;

// The question before projects are deleted, shared by the sidebar and its bar.
namespace ProjectDeletion {

QString message(qsizetype count);
// Asks, and on "Delete" runs `remove`.
void confirm(QWidget* parent, qsizetype count, std::function<void()> remove);

}  // namespace ProjectDeletion
}  // namespace vexlo
