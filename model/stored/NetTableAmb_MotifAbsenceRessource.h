#pragma once
// The stored forms of the reasons for which a resource is absent, and the
// fifteen built-in reasons (model/stored/decl/Motifs.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Motifs.h"

namespace vsm {

class TXiMotifAbsenceRessource;

inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautMaladie{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautMaladie", u"Maladie"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautGardeEnfant{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautGardeEnfant", u"Garde d'enfant"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautEvenementFamilial{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautEvenementFamilial", u"Evènement familial"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautConvenancePersonnel{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautConvenancePersonnel", u"Convenance personnelle"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautExamens{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautExamens", u"Examens"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautAutres{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautAutres", u"Autres"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautFormationEtConcours{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautFormationEtConcours", u"Formations et concours"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautSyndicat{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautSyndicat", u"Syndicat"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautFunctionsElectives{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautFunctionsElectives", u"Fonctions électives"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautReunionsInternes{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautReunionsInternes", u"Réunions internes"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautSortiePedagogique{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautSortiePedagogique", u"Sortie pédagogique"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautActiviteSportive{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautActiviteSportive", u"Activité sportive"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautActiviteCulturelle{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautActiviteCulturelle", u"Activité culturelle"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautMetierama{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautMetierama", u"Métiérama"};
inline constexpr TChaineRessource NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautStage{
    "NetTableAmb_MotifAbsenceRessource_RS_MotifAbsenceParDefautStage", u"Stage"};

// The built-in reasons: label, colour and statuses of each origin.
class TMotifsAbsenceParDefaut {
public:
    // The label of that origin: empty for OCMAR_Utilisateur and beyond the
    // last built-in origin.
    static QString GetLibelle(uint32_t AFlag);
    // The table's new record given the origin, its label, colour and statuses;
    // for OCMAR_Utilisateur white with no status.
    static TypeMotifAbsenceRessource GetArticlePreExistant(TXiMotifAbsenceRessource& AXiMotifAbsenceRessource,
                                                           uint32_t AFlag);
};

// The status of teachers' reasons in grades files before 12.
enum TypeStatutMotifKvAvantAmberon : uint8_t { MAP_Administratif, MAP_Personnel, MAP_Accompagnateur };

// Grades files before 12, then before 20: the stored status is the teacher's,
// every other resource has none; a label matching a built-in reason (blanks at
// both ends, case and accents ignored) takes its origin and its label.
class TNetMotifAbsenceRessourceKORAvant12_0_0 : public TNetMotifAbsenceRessourceKORAvant12_0_0_Base {
public:
    using TNetMotifAbsenceRessourceKORAvant12_0_0_Base::TNetMotifAbsenceRessourceKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMotifAbsenceRessourceKORAvant12_0_0& ASource,
                          TypeMotifAbsenceRessource& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// That layout held teachers' reasons only.
using TypeNetMotifAbsenceProfesseurKORAvant12_0_0 = TypeNetMotifAbsenceRessourceKORAvant12_0_0;
using TNetMotifAbsenceProfesseurKORAvant12_0_0 = TNetMotifAbsenceRessourceKORAvant12_0_0;

class TNetMotifAbsenceRessourceKORAvantAMBERON : public TNetMotifAbsenceRessourceKORAvantAMBERON_Base {
public:
    using TNetMotifAbsenceRessourceKORAvantAMBERON_Base::TNetMotifAbsenceRessourceKORAvantAMBERON_Base;

protected:
    void CompleterLecture(const TypeNetMotifAbsenceRessourceKORAvantAMBERON& ASource,
                          TypeMotifAbsenceRessource& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Each built-in reason is found by its origin, else by its label (its origin
// left as it is), else made when creation is allowed; the table keeps the
// number found or made (0 when none) for that origin.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
