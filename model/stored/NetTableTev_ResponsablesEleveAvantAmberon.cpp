#include "model/stored/NetTableTev_ResponsablesEleveAvantAmberon.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_Responsable.h"

namespace vsm {

void TNetResponsablesEleveTEVAvantAmberon::CompleterLecture(const TypeNetResponsablesEleveTEVAvantAmberon& ASource,
                                                            TypeResponsablesEleveAvantAmberon&,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    AbandonnerArticleAvantAmberon(AErreur);
    auto* eleves = TableDe<TXiEleve>(BaseXi());
    auto* responsables = TableNetDansBase<TXiResponsable>(BaseXi());
    auto* liens = TableNetDansBase<TXiLienParente>(BaseXi());
    const uint32_t eleve = NumeroAvantAmberon(eleves, ASource.IdentEleve);
    if (eleve == 0)
        return;
    try {
        TypeEleve e = *eleves->Contenu(eleve);
        if (e.RencontresSepareesDesResponsables != ASource.RencontresSeparees) {
            e.RencontresSepareesDesResponsables = ASource.RencontresSeparees;
            eleves->Modifier(eleve, e);
        }
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : élève %2 non modifié : %3").arg(Nom()).arg(ASource.IdentEleve)
                                .arg(QString::fromUtf8(e.what())));
    }
    CreerRelation(eleve, NumeroAvantAmberon(responsables, ASource.IdentResponsable1),
                  NumeroAvantAmberon(liens, ASource.IdentLienParente1), ASource.DestinataireInfosEleve1,
                  ASource.Responsable1Convoque, 1);
    CreerRelation(eleve, NumeroAvantAmberon(responsables, ASource.IdentResponsable2),
                  NumeroAvantAmberon(liens, ASource.IdentLienParente2), ASource.DestinataireInfosEleve2,
                  ASource.Responsable2Convoque, 2);
}

void TNetResponsablesEleveTEVAvantAmberon::CreerRelation(uint32_t AEleve, uint32_t AResponsable, uint32_t ALienParente,
                                                         bool AInfosEleve, bool AConvoque, uint32_t ARang) {
    auto* relations = TableDe<TXiRelationEleveResponsable>(BaseXi());
    if (AEleve == 0 || AResponsable == 0 || !relations)
        return;
    try {
        // Written into the relations' table directly: the relations' business
        // service is not part of this layer.
        TypeRelationEleveResponsable r;
        relations->InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.NumeroLienParente = ALienParente;
        r.DestinataireInfosEleve = AInfosEleve;
        r.DestinataireInfosRencontre = AConvoque;
        r.ResponsableLegal = ARang;
        relations->Creer(r);
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : responsable %2 de l'élève %3 non relié : %4")
                                .arg(Nom())
                                .arg(ARang)
                                .arg(AEleve)
                                .arg(QString::fromUtf8(e.what())));
    }
}

void ApresInstanciationResponsablesEleveAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    PreparerTableAvantAmberon<TXiResponsablesEleve>(TInstanciateurResponsablesEleve::Description(), ANetBase, ANet);
}

} // namespace vsm
