#pragma once
// Two plain modal dialogs for the places where the platform offers its own:
// a read-only sheet of named values, and a list to pick one row from.
// No widget header leaks out of here: callers pass the parent as a pointer.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class QWidget;
class QDialog;

namespace vsm::vcl {

using TLignePropriete = QPair<QString, QString>;

// Shows the names and values until the user closes the sheet.
void AfficherProprietes(QWidget* AParent, const QString& ATitre, const QList<TLignePropriete>& ALignes);

// Shows the rows under their column titles; the chosen row, or -1 when the
// user cancels or there is nothing to choose.
int ChoisirLigne(QWidget* AParent, const QString& ATitre, const QStringList& AColonnes,
                 const QList<QStringList>& ALignes);

// Called with each dialog just before it runs modally, so that tests can
// drive it (from a zero-delay timer, once the dialog's loop is running).
using TCrochetDialogue = std::function<void(QDialog&)>;
void SetCrochetDialogue(TCrochetDialogue ACrochet);

} // namespace vsm::vcl
