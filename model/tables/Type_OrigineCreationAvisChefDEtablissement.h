#pragma once
// The head of the establishment's built-in opinions and their captions.

#include "model/tables/decl/AvisEtInfosLivretScolaire.h"

#include <QtCore/QString>

namespace vsm {

// The captions, indexed by the origin ("Avis non rempli" for a user's opinion).
inline constexpr const char16_t* LibellesOrigineCreationAvisChefDEtablissement[] = {
    u"Avis non rempli",    u"Très favorable", u"Favorable", u"Doit faire ses preuves à l'examen",
    u"Cas soumis au jury", u"Défavorable"};

// The caption of an origin; empty for a value outside the enumeration.
QString LibelleOrigineCreationAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine);

} // namespace vsm
