#pragma once
// The texts of a parent-teacher meeting session.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiRencontre;
class TXiSessionRencontre;

class TRequetesVisuRencontre : public TRequetesVisu {
public:
    TRequetesVisuRencontre(TBaseXi* ABase, TXiRencontre* AXiRencontre, TXiSessionRencontre* AXiSessionRencontre);

    // The session's day in AFormat, or as a short date when AFormat is empty.
    // A missing session raises EExceptionArticleInexistant.
    void DateSessionRencontre(uint32_t ASession, const QString& AFormat, QString& ATexte) const;
    // Without outer blanks and control characters; empty for a missing session.
    void LibelleSessionRencontre(uint32_t ASession, QString& ATexte) const;

private:
    [[maybe_unused]] TXiRencontre* FXiRencontre;
    TXiSessionRencontre* FXiSessionRencontre;
};

} // namespace vsm
