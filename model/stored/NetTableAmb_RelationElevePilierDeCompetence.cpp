#include "model/stored/NetTableAmb_RelationElevePilierDeCompetence.h"

#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/NetTableAmb_InfosBrevetEleve.h"
#include "model/stored/NetTableAmb_PilierDeCompetence.h"
#include "model/stored/NetTableAmb_RelationEleveCompetence.h"
#include "model/stored/NetTableAmb_TexteKorAvant1200.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

void TNetRelationElevePilierDeCompetenceAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationElevePilierDeCompetenceAvantAmberon_Base::AvantLecture(AErreur);
    CreerNiveauxDAcquisitionInitiaux(BaseXi());
}

void TNetRelationElevePilierDeCompetenceAvantAmberon::CompleterLecture(
    const TypeNetRelationElevePilierDeCompetenceAvantAmberon& ASource,
    TypeRelationElevePilierDeCompetence& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.NumeroNiveauDAcquisition =
        NumeroNiveauDAcquisitionDeTypeEvaluation(BaseXi(), uint8_t(ASource.Evaluation & 0xFF));
}

void TNetRelationElevePilierDeCompetenceKORAvant12_0_0::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationElevePilierDeCompetenceKORAvant12_0_0_Base::AvantLecture(AErreur);
    CreerNiveauxDAcquisitionInitiaux(BaseXi());
}

void TNetRelationElevePilierDeCompetenceKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationElevePilierDeCompetenceKORAvant12_0_0& ASource,
    TypeRelationElevePilierDeCompetence& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    TBaseXi* base = BaseXi();
    const TNouvelleClePilPal cle = NouvelleClePilierAvantKor12(NetBase(), ASource.IdentPilierDeCompetence);
    ADestination.NumeroPilierDeCompetence = ConvertirIdentEnNumero(TableNetDansBase<TXiPilierDeCompetence>(base),
                                                                   cle.IdentPilier, true, 0, false, AErreur, Xi());
    ADestination.NumeroPalier =
        ConvertirIdentEnNumero(TableNetDansBase<TXiPalier>(base), cle.IdentPalier, true, 0, false, AErreur, Xi());
    ADestination.Observation = TexteKorAvant1200DIdent(base, ASource.IdentObservation, Xi());
    ADestination.NumeroNiveauDAcquisition = NumeroNiveauDAcquisitionDeTypeEvaluation(base, ASource.Evaluation);
    auto* niveaux = base ? base->GetTableDeClasse<TXiNiveauDAcquisition>() : nullptr;
    const bool acquis = niveaux && niveaux->EstAcquis(ADestination.NumeroNiveauDAcquisition);
    ADestination.Date =
        acquis && BaseAmb()
            ? BaseAmb()->ParametresAnnee().GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PeriodeContinue)
            : 0;

    auto* translateur = ConvertisseurNomme<TTranslateurCardinal>(
        Convertisseurs(), QString::fromUtf16(NomTranslateurRelationElevePilierAvantKor12));
    auto* relations = dynamic_cast<TXiRelationElevePilierDeCompetence*>(Xi());
    const uint32_t existante = relations ? relations->ChercherParElevePilierPalierService(
                                               ADestination.NumeroEleve, ADestination.NumeroPilierDeCompetence,
                                               ADestination.NumeroPalier, ADestination.NumeroService)
                                         : 0;
    if (existante == 0) {
        if (translateur)
            translateur->ModifierTranslation(ASource.Ident, ADestination.Ident);
        return;
    }
    TypeRelationElevePilierDeCompetence r;
    relations->LireArticle(existante, r);
    if (acquis) {
        r.NumeroNiveauDAcquisition = ADestination.NumeroNiveauDAcquisition;
        try {
            relations->Modifier(existante, r);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("%1 : niveau de l'évaluation de pilier %2 non reporté : %3")
                                    .arg(Nom())
                                    .arg(r.Ident)
                                    .arg(e.Message()));
        }
    }
    if (translateur)
        translateur->ModifierTranslation(ASource.Ident, r.Ident);
    AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

void ApresInstanciationRelationElevePilierDeCompetence(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || ANetBase->GenreProduit() != POV_KORVANE ||
        !(TypeVersion(ANetBase->GetVersionBase().Numeros, QString()) < TypeVersion({12}, QString())))
        return;
    convertisseurs->AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurRelationElevePilierAvantKor12));
}

} // namespace vsm
