#include "model/stored/NetTableAmb_ServicePrevisionnel.h"

#include "model/tables/TableAmb_RelationServicesPrevisionnels.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

TXiServicePrevisionnel* Services(TBaseXi* ABase) {
    return static_cast<TXiServicePrevisionnel*>(TableNetDansBase<TXiServicePrevisionnel>(ABase));
}

// A failure to write a service back, as a conversion error of the record.
void ModifierService(const TNetXi& ANet, const char16_t* AClasseNet, TXiServicePrevisionnel& AServices,
                     uint32_t ANumero, const TypeServicePrevisionnel& AService, IPtr<IErreur>& AErreur) {
    try {
        AServices.Modifier(ANumero, AService);
    } catch (const Exception& e) {
        AjouterErreurLecture(ANet, AClasseNet, e.Message(), AErreur);
    }
}

} // namespace

void TNetServicePrevisionnel::CompleterLecture(const TypeNetServicePrevisionnel& ASource,
                                               TypeServicePrevisionnel& ADestination, IPtr<IErreur>& AErreur,
                                               uint8_t AGenre) {
    if (AGenre == GenreConversionCreation && NetBase() && NetBase()->AEtat(ENB_LectureEnCours)) {
        ADestination.EstPere = true;
        ADestination.NumeroServicePere = 0;
        return;
    }
    ADestination.NumeroServicePere =
        ConvertirIdentEnNumero(Services(BaseXi()), ASource.IdentServicePere, false, 0, false, AErreur, Xi());
}

void TNetServicePrevisionnel::CompleterEcriture(const TypeServicePrevisionnel& ASource,
                                                TypeNetServicePrevisionnel& ADestination, IPtr<IErreur>& AErreur,
                                                uint8_t) {
    ADestination.IdentServicePere =
        ConvertirNumeroEnIdent(Services(BaseXi()), ASource.NumeroServicePere, false, 0, false, AErreur, Xi());
}

void TNetServicePrevisionnel::ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                                    void* AEnregistrement) {
    TNetServicePrevisionnel_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    TXiServicePrevisionnel* services = Services(BaseXi());
    TypeServicePrevisionnel s;
    if (!services || !services->LireArticleSiExiste(ANumero, s) || !s.EstPere || s.NumeroServicePere == ANumero)
        return;
    s.NumeroServicePere = ANumero;
    ModifierService(*this, u"TNetServicePrevisionnel", *services, ANumero, s, AErreur);
}

void TNetRelationServicesPrevisionnels::ApresInsertionLecture(const void* ATampon, uint32_t ANumero,
                                                              IPtr<IErreur>& AErreur, void* AEnregistrement) {
    TNetRelationServicesPrevisionnels_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    TXiServicePrevisionnel* services = Services(BaseXi());
    auto* relations =
        static_cast<TXiRelationServicesPrevisionnels*>(TableNetDansBase<TXiRelationServicesPrevisionnels>(BaseXi()));
    TypeRelationServicesPrevisionnels relation;
    TypeServicePrevisionnel fils;
    if (!services || !relations || !relations->LireArticleSiExiste(ANumero, relation) ||
        !services->LireArticleSiExiste(relation.NumeroServiceFils, fils))
        return;
    fils.NumeroServicePere = relation.NumeroServicePere;
    TypeServicePrevisionnel pere;
    fils.EstPere = fils.NombreDeFils > 0 ||
                   (services->LireArticleSiExiste(relation.NumeroServicePere, pere) && pere.EstRegroupement);
    ModifierService(*this, u"TNetRelationServicesPrevisionnels", *services, relation.NumeroServiceFils, fils, AErreur);
}

} // namespace vsm
