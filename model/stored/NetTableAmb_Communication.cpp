#include "model/stored/NetTableAmb_Communication.h"

#include "model/tables/TableAmb_Personnel.h"
#include "store/net/ConvertisseurRessourceHistorique.h"

namespace vsm {

void CommunicationSansEleveKOR(const TNetXi& ANet, uint32_t AIdentEleve, uint32_t AIdent,
                               TypeCommunication& ADestination, IPtr<IErreur>& AErreur) {
    if (ADestination.NumeroEleve != 0)
        return;
    AErreur = nullptr;
    auto* historique = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    if (!historique)
        return;
    bool estHistorique = false;
    historique->Traduire(AIdentEleve, estHistorique);
    if (estHistorique) {
        historique->AjouterCommunicationEcartee(AIdent);
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
    }
}

void TNetCommunicationKORAvantAmberon::CompleterLecture(const TypeNetCommunicationKORAvantAmberon& ASource,
                                                        TypeCommunication& ADestination, IPtr<IErreur>& AErreur,
                                                        uint8_t) {
    CommunicationSansEleveKOR(*this, ASource.IdentEleve, ASource.Ident, ADestination, AErreur);
}

void TNetCommunicationKORAvant12_0_0::CompleterLecture(const TypeNetCommunicationKORAvant12_0_0& ASource,
                                                       TypeCommunication& ADestination, IPtr<IErreur>& AErreur,
                                                       uint8_t) {
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t identPersonnel =
        ASource.IdentAgent != 0 && convertisseurs
            ? convertisseurs->Translater(QString::fromUtf16(NomConvertisseurAgentKorEnPersonnel), ASource.IdentAgent)
            : 0;
    ADestination.NumeroPersonnel = ConvertirIdentEnNumero(TableNetDansBase<TXiPersonnel>(BaseXi()), identPersonnel,
                                                          false, 0, false, AErreur, Xi());
    CommunicationSansEleveKOR(*this, ASource.IdentEleve, ASource.Ident, ADestination, AErreur);
}

} // namespace vsm
