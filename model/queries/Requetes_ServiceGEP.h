#pragma once
// The ministry group a course is taught to, by the ministry services the
// course is linked to.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

namespace vsm {

class TXiGroupeGEP;
class TXiRelationCoursRessource;
class TXiRelationCoursServiceGEP;
class TXiRelationGroupeDivisionGEP;
class TXiServiceGEP;

class TRequetesServiceGEP : public TRequetesXi {
public:
    TRequetesServiceGEP(TBaseXi* ABase, TXiRelationCoursServiceGEP* AXiRelationCoursServiceGEP,
                        TXiServiceGEP* AXiServiceGEP, TXiGroupeGEP* AXiGroupeGEP,
                        TXiRelationCoursRessource* AXiRelationCoursRessource,
                        TXiRelationGroupeDivisionGEP* AXiRelationGroupeDivisionGEP);

    // The name of the group of the course's first linked service that is a
    // group service; empty when none. A service naming a missing group raises
    // EExceptionArticleInexistant.
    void NomGroupeGEPDeCours(uint32_t ACours, QString& ATexte) const;

private:
    TXiRelationCoursServiceGEP* FXiRelationCoursServiceGEP;
    TXiServiceGEP* FXiServiceGEP;
    TXiGroupeGEP* FXiGroupeGEP;
    [[maybe_unused]] TXiRelationCoursRessource* FXiRelationCoursRessource;
    [[maybe_unused]] TXiRelationGroupeDivisionGEP* FXiRelationGroupeDivisionGEP;
};

} // namespace vsm
