#include "model/stored/NetTableAmb_Service.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

// The table of a service's subject: the subjects for a subject service, the
// sub-subjects for a sub-service.
TXiClientServeur_* TableMatiere(TBaseXi* ABase, bool AEstService) {
    return AEstService ? TableNetDansBase<TXiMatiere>(ABase) : TableNetDansBase<TXiSousMatiere>(ABase);
}

// The kind and the subject of a stored service; the subject is required.
template <class TNet>
void LireMatiere(const TNetXi& ANet, const TNet& ASource, TypeService& ADestination, IPtr<IErreur>& AErreur) {
    ADestination.GenreService = ASource.EstService ? GS_Matiere : GS_SousMatiere;
    ADestination.NumeroMatiere = ConvertirIdentEnNumero(TableMatiere(ANet.BaseXi(), ASource.EstService),
                                                        ASource.IdentMatiere, true, 0, false, AErreur, ANet.Xi());
}

// An older layout's count of places, to the volume converter.
void TransmettreVolume(const TNetXi& ANet, uint32_t AIdent, uint32_t ANombrePlaces) {
    if (auto* convertisseur = ConvertisseurNomme<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23>(
            ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurVolumeHoraireServiceAvant23)))
        convertisseur->Ajouter(AIdent, ANombrePlaces);
}

// Whether a sub-service of a grades file before 20 comes from co-teaching:
// its parent co-taught and the parent's subject labelled as its sub-subject.
// A parent not (yet) in the base is a conversion error and gives false.
bool EstIssuDeCoEnseignement(const TNetXi& ANet, uint32_t AIdentServicePere, const TypeService& AService,
                             IPtr<IErreur>& AErreur) {
    if (AService.GenreService == GS_Matiere)
        return false;
    auto* services = static_cast<TXiService*>(TableNetDansBase<TXiService>(ANet.BaseXi()));
    const uint32_t numeroPere = ConvertirIdentEnNumero(services, AIdentServicePere, true, 0, false, AErreur, ANet.Xi());
    TypeService pere;
    if (numeroPere == 0 || !services->LireArticleSiExiste(numeroPere, pere) || !pere.EstEnCoEnseignement)
        return false;
    auto* sousMatieres = static_cast<TXiSousMatiere*>(TableNetDansBase<TXiSousMatiere>(ANet.BaseXi()));
    auto* matieres = static_cast<TXiMatiere*>(TableNetDansBase<TXiMatiere>(ANet.BaseXi()));
    TypeSousMatiere sousMatiere;
    TypeMatiere matiere;
    if (!sousMatieres || !matieres || !sousMatieres->LireArticleSiExiste(AService.NumeroMatiere, sousMatiere) ||
        !matieres->LireArticleSiExiste(pere.NumeroMatiere, matiere))
        return false;
    return sousMatiere.Libelle == matiere.Libelle;
}

} // namespace

void TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* services = static_cast<TXiService*>(TableNetDansBase<TXiService>(FBase));
    auto* base = dynamic_cast<TBaseXiAmb*>(FBase);
    if (!services || !base)
        return;
    for (auto it = FPlaces.cbegin(); it != FPlaces.cend(); ++it) {
        const uint32_t numero = services->NumeroDIdent(it.key());
        TypeService s;
        if (numero == 0 || !services->LireArticleSiExiste(numero, s))
            continue;
        s.VolumeHoraire = base->ParametresGrille().DureeNombrePlaces(int32_t(it.value()));
        try {
            services->Modifier(numero, s);
        } catch (const Exception& e) {
            DebugLogger().logln(
                QStringLiteral("Volume horaire du service %1 non converti : %2").arg(it.key()).arg(e.Message()));
        }
    }
}

void TNetService::CompleterLecture(const TypeNetService& ASource, TypeService& ADestination, IPtr<IErreur>& AErreur,
                                   uint8_t) {
    LireMatiere(*this, ASource, ADestination, AErreur);
}

void TNetService::CompleterEcriture(const TypeService& ASource, TypeNetService& ADestination, IPtr<IErreur>& AErreur,
                                    uint8_t) {
    ADestination.EstService = ASource.GenreService == GS_Matiere;
    ADestination.IdentMatiere = ConvertirNumeroEnIdent(TableMatiere(BaseXi(), ADestination.EstService),
                                                       ASource.NumeroMatiere, true, 0, false, AErreur, Xi());
    ADestination.IdentRelationMatiereMEFGEP = 0;
}

void TNetServiceAmbAvant23_0_0::CompleterLecture(const TypeNetServiceAmbAvant23_0_0& ASource, TypeService& ADestination,
                                                 IPtr<IErreur>& AErreur, uint8_t) {
    LireMatiere(*this, ASource, ADestination, AErreur);
    TransmettreVolume(*this, ASource.Ident, ASource.VolumeHoraire);
}

void TNetServiceKORAvantAmberon::CompleterLecture(const TypeNetServiceKORAvantAmberon& ASource,
                                                  TypeService& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    LireMatiere(*this, ASource, ADestination, AErreur);
    TransmettreVolume(*this, ASource.Ident, ASource.VolumeHoraire);
    ADestination.EstIssuDeCoEnseignement =
        EstIssuDeCoEnseignement(*this, ASource.IdentServicePere, ADestination, AErreur);
}

void ApresInstanciationService(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    const QString nom = QString::fromUtf16(NomConvertisseurVolumeHoraireServiceAvant23);
    if (!convertisseurs || !ANet || !(ANetBase->GetVersionBase() < TypeVersion({23}, QString())) ||
        convertisseurs->ContainsKey(nom))
        return;
    convertisseurs->AjouterConvertisseur(
        nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                 Creer<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23>(ANetBase->BaseXi()))));
}

} // namespace vsm
