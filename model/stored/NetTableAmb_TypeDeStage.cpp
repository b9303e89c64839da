#include "model/stored/NetTableAmb_TypeDeStage.h"

#include "core/journal/ChainesRessources.h"
#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_TypeDeStage.h"

namespace vsm {

namespace {

constexpr TChaineRessource RS_DomaineProfessionnel{"NetTableAmb_TypeDeStage_RS_DomaineProfessionnel",
                                                   LibellesTypesDeStagePredefinis[0]};
constexpr TChaineRessource RS_Ouvrier{"NetTableAmb_TypeDeStage_RS_Ouvrier", LibellesTypesDeStagePredefinis[1]};
constexpr TChaineRessource RS_EnEntreprise{"NetTableAmb_TypeDeStage_RS_EnEntreprise",
                                           LibellesTypesDeStagePredefinis[2]};

TXiTypeDeStage* TypesDeStage(TBaseXi* ABase) {
    return ABase ? static_cast<TXiTypeDeStage*>(TableNetDansBase<TXiTypeDeStage>(ABase)) : nullptr;
}

} // namespace

void TNetTypeDeStageKORAvantAmberon::CompleterLecture(const TypeNetTypeDeStageKORAvantAmberon&,
                                                      TypeTypeDeStage& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiTypeDeStage::GetOrigineParLibelle(ADestination.Libelle);
}

uint32_t TGestionnaireArticlesInitiauxTypeDeStage::CreerTypeDeStageInitial(bool ASansCreation,
                                                                           const QString& ALibelle) {
    TXiTypeDeStage* types = TypesDeStage(BaseXiAmb());
    if (!types)
        return 0;
    uint32_t numero = 0;
    try {
        numero = types->ChercherParLibelle(ALibelle, false);
        if (numero == 0 && !ASansCreation) {
            TypeTypeDeStage t;
            types->InitialiserArticle(t);
            t.Libelle = ALibelle;
            numero = types->Creer(t);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Type de stage %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxTypeDeStage::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiTypeDeStage* types = TypesDeStage(BaseXiAmb());
    if (!types)
        return;
    uint32_t numero = 0;
    for (const TChaineRessource* l : {&RS_DomaineProfessionnel, &RS_Ouvrier, &RS_EnEntreprise}) {
        numero = CreerTypeDeStageInitial(ASansCreation, ChargerChaineRessource(*l));
        if (numero != 0)
            types->ProtegerArticle(numero);
    }
    types->SetNumeroTypeParDefaut(numero);
}

} // namespace vsm
