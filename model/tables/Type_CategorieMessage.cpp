#include "model/tables/Type_CategorieMessage.h"

#include "core/journal/ChainesRessources.h"
#include "platform/rtl/Exceptions.h"

namespace vsm {

namespace {

constexpr TChaineRessource RS_CM_AbsenceEtRetard{"RS_CM_AbsenceEtRetard", u"Récap. abs/ret"};
constexpr TChaineRessource RS_CM_Absence{"RS_CM_Absence", u"Absences"};
constexpr TChaineRessource RS_CM_Retard{"RS_CM_Retard", u"Retards"};
constexpr TChaineRessource RS_CM_Punitions{"RS_CM_Punitions", u"Punitions >"};
constexpr TChaineRessource RS_CM_Devoir{"RS_CM_Devoir", u"Devoir"};
constexpr TChaineRessource RS_CM_Retenue{"RS_CM_Retenue", u"Retenue"};
constexpr TChaineRessource RS_CM_Exclusion{"RS_CM_Exclusion", u"Exclusion"};
constexpr TChaineRessource RS_CM_TIG{"RS_CM_TIG", u"TIG"};
constexpr TChaineRessource RS_CM_AutrePunition{"RS_CM_AutrePunition", u"Autre"};
constexpr TChaineRessource RS_CM_Punition{"RS_CM_Punition", u"Récapitulatif"};
constexpr TChaineRessource RS_CM_Sanction{"RS_CM_Sanction", u"Sanction"};
constexpr TChaineRessource RS_CM_Divers{"RS_CM_Divers", u"Divers"};
constexpr TChaineRessource RS_CM_AbsenceRepas{"RS_CM_AbsenceRepas", u"Abs. repas"};
constexpr TChaineRessource RS_CM_AbsenceInternat{"RS_CM_AbsenceInternat", u"Abs. internat"};
constexpr TChaineRessource RS_CM_Stage{"RS_CM_Stage", u"Stage"};
constexpr TChaineRessource RS_CM_Infirmerie{"RS_CM_Infirmerie", u"Santé"};
constexpr TChaineRessource RS_CM_DemandePourRemplacement{"RS_CM_DemandePourRemplacement", u"Demande remplacement"};
constexpr TChaineRessource RS_CM_Remplacement{"RS_CM_Remplacement", u"Remplacement"};
constexpr TChaineRessource RS_CM_Conseil{"RS_CM_Conseil", u"Conseil"};
constexpr TChaineRessource RS_CM_SessionConseil{"RS_CM_SessionConseil", u"Session conseil"};
constexpr TChaineRessource RS_CM_Rencontre{"RS_CM_Rencontre", u"Rencontre"};
constexpr TChaineRessource RS_CM_ResponsableSansEleve{"RS_CM_ResponsableSansEleve", u"Responsable seul"};
constexpr TChaineRessource RS_CM_MaitreDeStageSansEleve{"RS_CM_MaitreDeStageSansEleve", u"Maître de stage seul"};
constexpr TChaineRessource RS_CM_MotDePasse{"RS_CM_MotDePasse", u"Mot de passe"};
constexpr TChaineRessource RS_CM_StageReferent{"RS_CM_StageReferent", u"Stage > Référent"};
constexpr TChaineRessource RS_CM_Alerte{"RS_CM_Alerte", u"Signalement"};

QString Punitions(const TChaineRessource& ANature) {
    return ChargerChaineRessource(RS_CM_Punitions) + QLatin1Char(' ') + ChargerChaineRessource(ANature);
}

} // namespace

uint32_t EnumereVersCardinal(int64_t AValeur, const TTypeInfo& ATypeInfo) {
    if (ATypeInfo.Kind != tkEnumeration)
        throw EConvertError(QStringLiteral("AValeur doit être un énuméré ou un ensemble"));
    if (AValeur < ATypeInfo.MinValue || AValeur > ATypeInfo.MaxValue)
        throw ERangeError(QStringLiteral("Valeur hors limites"));
    return uint32_t(AValeur);
}

QString LibelleCategorieMessage(TypeCategorieMessage ACategorie) {
    switch (ACategorie) {
    case CM_AbsenceEtRetard:
        return ChargerChaineRessource(RS_CM_AbsenceEtRetard);
    case CM_Absence:
        return ChargerChaineRessource(RS_CM_Absence);
    case CM_Retard:
        return ChargerChaineRessource(RS_CM_Retard);
    case CM_Devoir:
        return Punitions(RS_CM_Devoir);
    case CM_Retenue:
        return Punitions(RS_CM_Retenue);
    case CM_Exclusion:
        return Punitions(RS_CM_Exclusion);
    case CM_TIG:
        return Punitions(RS_CM_TIG);
    case CM_AutrePunition:
        return Punitions(RS_CM_AutrePunition);
    case CM_Punition:
        return Punitions(RS_CM_Punition);
    case CM_Sanction:
        return ChargerChaineRessource(RS_CM_Sanction);
    case CM_Divers:
        return ChargerChaineRessource(RS_CM_Divers);
    case CM_AbsenceRepas:
        return ChargerChaineRessource(RS_CM_AbsenceRepas);
    case CM_AbsenceInternat:
        return ChargerChaineRessource(RS_CM_AbsenceInternat);
    case CM_Stage:
        return ChargerChaineRessource(RS_CM_Stage);
    case CM_Infirmerie:
        return ChargerChaineRessource(RS_CM_Infirmerie);
    case CM_DemandePourRemplacement:
        return ChargerChaineRessource(RS_CM_DemandePourRemplacement);
    case CM_Remplacement:
        return ChargerChaineRessource(RS_CM_Remplacement);
    case CM_Conseil:
        return ChargerChaineRessource(RS_CM_Conseil);
    case CM_SessionConseil:
        return ChargerChaineRessource(RS_CM_SessionConseil);
    case CM_Rencontre:
        return ChargerChaineRessource(RS_CM_Rencontre);
    case CM_ResponsableSansEleve:
        return ChargerChaineRessource(RS_CM_ResponsableSansEleve);
    case CM_MaitreDeStageSansEleve:
        return ChargerChaineRessource(RS_CM_MaitreDeStageSansEleve);
    case CM_MotDePasse:
        return ChargerChaineRessource(RS_CM_MotDePasse);
    case CM_StageReferent:
        return ChargerChaineRessource(RS_CM_StageReferent);
    case CM_Alerte:
        return ChargerChaineRessource(RS_CM_Alerte);
    }
    return QString();
}

} // namespace vsm
