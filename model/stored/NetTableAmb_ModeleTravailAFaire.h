#pragma once
// The stored forms of the homework models and their five built-in models
// (model/stored/decl/CoursEtTravaux.toml). Grades files before 20 held no
// origin: the built-in models are recognised by their text.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/CoursEtTravaux.h"

namespace vsm {

class TNetModeleTravailAFaireKORAvantAmberon : public TNetModeleTravailAFaireKORAvantAmberon_Base {
public:
    using TNetModeleTravailAFaireKORAvantAmberon_Base::TNetModeleTravailAFaireKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetModeleTravailAFaireKORAvantAmberon& ASource,
                          TypeModeleTravailAFaire& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_ModeleTravailAFaire_RS_LeconDuJour{
    "NetTableAmb_ModeleTravailAFaire_RS_LeconDuJour", u"Leçon du jour"};
inline constexpr TChaineRessource NetTableAmb_ModeleTravailAFaire_RS_RevisionGeneralePourControle{
    "NetTableAmb_ModeleTravailAFaire_RS_RevisionGeneralePourControle", u"Révisions"};
inline constexpr TChaineRessource NetTableAmb_ModeleTravailAFaire_RS_Chapitre{
    "NetTableAmb_ModeleTravailAFaire_RS_Chapitre", u"Chapitre"};
inline constexpr TChaineRessource NetTableAmb_ModeleTravailAFaire_RS_Exercices{
    "NetTableAmb_ModeleTravailAFaire_RS_Exercices", u"Exercices n°"};
inline constexpr TChaineRessource NetTableAmb_ModeleTravailAFaire_RS_Redaction{
    "NetTableAmb_ModeleTravailAFaire_RS_Redaction", u"Rédaction"};

// The five built-in models, shared by all teachers, in order: each found by
// its origin, else as a shared model of the same text (a teacher's own model
// never counts); made when missing; the one found by text or made receives
// its origin. When nothing may be made, nothing changes at all.
class TGestionnaireArticlesInitiauxModeleTravailAFaire : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
