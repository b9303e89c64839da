#pragma once
// The stored forms of the relaxed subjects of a resource
// (model/stored/decl/RelationsCoursEtAlternances.toml) and their built-in
// empty relaxation.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/RelationsCoursEtAlternances.h"

namespace vsm {

// Timetable files before 20 kept no origin: the relaxation that has the
// shape of the empty one is the empty one, any other is the user's.
class TNetRelationAssouplissementMatiereRessourceTEVAvantAmberon
    : public TNetRelationAssouplissementMatiereRessourceTEVAvantAmberon_Base {
public:
    using TNetRelationAssouplissementMatiereRessourceTEVAvantAmberon_Base::
        TNetRelationAssouplissementMatiereRessourceTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationAssouplissementMatiereRessourceTEVAvantAmberon& ASource,
                          TypeRelationAssouplissementMatiereRessource& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// The empty relaxation (no rule, the default class and the default
// subject): found by its origin, else made unless nothing may be made, and
// kept as the table's empty relaxation (0 when there is none).
class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource
    : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm
