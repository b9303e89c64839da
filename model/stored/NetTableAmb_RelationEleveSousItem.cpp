#include "model/stored/NetTableAmb_RelationEleveSousItem.h"

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_RelationEleveCompetence.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEleveCompetence.h"
#include "model/tables/TableAmb_RelationEleveSousItem.h"
#include "model/tables/TableAmb_SousItem.h"
#include "store/net/NetBase.h"

namespace vsm {

void TConvertisseurRelEleveSousItemAvant12::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* validations = TableDe<TXiRelationEleveCompetence>(FBase);
    auto* competences = TableDe<TXiCompetence>(FBase);
    auto* sousItems = TableDe<TXiSousItem>(FBase);
    auto* relations = TableDe<TXiRelationEleveSousItem>(FBase);
    if (validations && competences && sousItems && relations) {
        for (uint32_t numero : validations->Numeros()) {
            TypeRelationEleveCompetence v;
            TypeCompetence c;
            if (!validations->LireArticleSiExiste(numero, v) ||
                !competences->LireArticleSiExiste(v.NumeroCompetence, c))
                continue;
            const uint32_t sousItem = sousItems->ChercherParIdSousItem(c.IdCompetence);
            if (sousItem == 0)
                continue;
            TypeRelationEleveSousItem r;
            relations->InitialiserArticle(r);
            r.NumeroEleve = v.NumeroEleve;
            r.NumeroSousItem = sousItem;
            r.NumeroRelationElevePilier = v.NumeroRelationElevePilier;
            r.NumeroNiveauDAcquisition = v.NumeroNiveauDAcquisition;
            r.Date = v.DateEvaluation;
            r.GenreIndividu = v.GenreIndividu;
            r.NumeroIndividu = v.NumeroIndividu;
            relations->Creer(r);
        }
    }
    if (auto* piliers = TableDe<TXiPilierDeCompetence>(FBase))
        for (const char16_t* code : {u"B2I Collège", u"B2I Lycée"})
            if (const uint32_t pilier = piliers->GetNumeroParCode(QString::fromUtf16(code), true))
                piliers->Supprimer(pilier);
}

void TNetRelationEleveSousItem::CompleterLecture(const TypeNetRelationEleveSousItem& ASource,
                                                 TypeRelationEleveSousItem& ADestination, IPtr<IErreur>& AErreur,
                                                 uint8_t) {
    ADestination.NumeroIndividu = ConvertirIndividuValidation(*this, u"TNetRelationEleveSousItem", true,
                                                              ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetRelationEleveSousItem::CompleterEcriture(const TypeRelationEleveSousItem& ASource,
                                                  TypeNetRelationEleveSousItem& ADestination, IPtr<IErreur>& AErreur,
                                                  uint8_t) {
    ADestination.IdentIndividu = ConvertirIndividuValidation(*this, u"TNetRelationEleveSousItem", false,
                                                             ASource.GenreIndividu, ASource.NumeroIndividu, AErreur);
}

void TNetRelationEleveSousItemAvant22::CompleterLecture(const TypeNetRelationEleveSousItemAvant22& ASource,
                                                        TypeRelationEleveSousItem& ADestination, IPtr<IErreur>& AErreur,
                                                        uint8_t) {
    ADestination.DateVerrou = ASource.Date;
    ADestination.NumeroIndividu = ConvertirIndividuValidation(*this, u"TNetRelationEleveSousItemAvant22", true,
                                                              ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetRelationEleveSousItemAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationEleveSousItemAvantAmberon_Base::AvantLecture(AErreur);
    CreerNiveauxDAcquisitionInitiaux(BaseXi());
}

void TNetRelationEleveSousItemAvantAmberon::CompleterLecture(const TypeNetRelationEleveSousItemAvantAmberon& ASource,
                                                             TypeRelationEleveSousItem& ADestination, IPtr<IErreur>&,
                                                             uint8_t) {
    ADestination.DateVerrou = ASource.Date;
    ADestination.NumeroNiveauDAcquisition =
        NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(BaseXi(), ASource.Evaluation);
}

void ApresInstanciationRelationEleveSousItem(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || ANetBase->GenreProduit() != POV_KORVANE ||
        !(TypeVersion(ANetBase->GetVersionBase().Numeros, QString()) < TypeVersion({12}, QString())))
        return;
    convertisseurs->AjouterConvertisseur(QString::fromUtf16(NomConvertisseurRelEleveSousItemAvant12),
                                         IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                             Creer<TConvertisseurRelEleveSousItemAvant12>(ANetBase->BaseXi()))));
}

} // namespace vsm
