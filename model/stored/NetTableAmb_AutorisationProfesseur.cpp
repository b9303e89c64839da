#include "model/stored/NetTableAmb_AutorisationProfesseur.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/I_ConversionDroitProfDeTEV.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"

namespace vsm {

namespace {

// The rights of the timetable product written by that version, in the current
// form; kept as they are when no conversion is registered.
TBytes DroitsConvertis(std::vector<uint8_t> AVersion, const TBytes& ADroits) {
    IPtr<IConversionDroitProfDeTEV> conversion = GetConversionDroitProfDeTEV();
    return conversion ? conversion->ConvertirDroits(TypeVersion(std::move(AVersion), QString()), ADroits) : ADroits;
}

// The default rights of the timetable product for a profile of that origin;
// none when no conversion is registered.
TBytes DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    IPtr<IConversionDroitProfDeTEV> conversion = GetConversionDroitProfDeTEV();
    return conversion ? conversion->DroitsTEVParDefaut(AOrigine) : TBytes();
}

TypeOrigineCreationAutorisationProfesseur OrigineStockee(uint32_t AOrigine) {
    return TypeOrigineCreationAutorisationProfesseur(AOrigine & 0xFF);
}

// Profiles written before the disconnection settings existed.
void DeconnexionParDefaut(TypeAutorisationProfesseur& AProfil) {
    AProfil.DeconnexionAuto = true;
    AProfil.DelaiDeconnexion = 1800;
}

// The fields every older layout but the oldest shares: the origin, both ways
// of working through their own conversion.
template <class TAncien>
void CompleterCommun(const TAncien& ASource, TypeAutorisationProfesseur& ADestination) {
    ADestination.OrigineCreation = OrigineStockee(ASource.OrigineCreation);
    ADestination.AutModeEnseignant = ASource.AutModeEnseignant.Convert();
    ADestination.AutInternet = ASource.AutInternet.Convert();
}

} // namespace

void TNetAutorisationProfesseur::CompleterLecture(const TypeNetAutorisationProfesseur& ASource,
                                                  TypeAutorisationProfesseur& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineStockee(ASource.OrigineCreation);
}

void TNetAutorisationProfesseur::CompleterEcriture(const TypeAutorisationProfesseur& ASource,
                                                   TypeNetAutorisationProfesseur& ADestination, IPtr<IErreur>&,
                                                   uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
}

void TNetAutorisationProfesseurAMBAvant23_0_0::CompleterLecture(const TypeNetAutorisationProfesseurAMBAvant23_0_0& ASource,
                                                                TypeAutorisationProfesseur& ADestination,
                                                                IPtr<IErreur>&, uint8_t) {
    CompleterCommun(ASource, ADestination);
}

void TNetAutorisationProfesseurAMBAvant22_0_1_1::CompleterLecture(
    const TypeNetAutorisationProfesseurAMBAvant22_0_1_1& ASource, TypeAutorisationProfesseur& ADestination,
    IPtr<IErreur>&, uint8_t) {
    CompleterCommun(ASource, ADestination);
    ADestination.AutTev = DroitsConvertis({22, 0, 1, 1}, ASource.AutZor);
}

void TNetAutorisationProfesseurAMBAvant22_0_0::CompleterLecture(const TypeNetAutorisationProfesseurAMBAvant22_0_0& ASource,
                                                                TypeAutorisationProfesseur& ADestination,
                                                                IPtr<IErreur>&, uint8_t) {
    CompleterCommun(ASource, ADestination);
    ADestination.AutTev = DroitsConvertis({22, 0, 0, 0}, ASource.AutZor);
}

void TNetAutorisationProfesseurAvant21_0_0::CompleterLecture(const TypeNetAutorisationProfesseurAvant21_0_0& ASource,
                                                             TypeAutorisationProfesseur& ADestination, IPtr<IErreur>&,
                                                             uint8_t) {
    CompleterCommun(ASource, ADestination);
    ADestination.AutTev = DroitsConvertis({22, 0, 0, 0}, ASource.AutZor);
}

void TNetAutorisationProfesseurTEVAvant20_0_0::CompleterLecture(const TypeNetAutorisationProfesseurTEVAvant20_0_0& ASource,
                                                                TypeAutorisationProfesseur& ADestination,
                                                                IPtr<IErreur>&, uint8_t) {
    CompleterCommun(ASource, ADestination);
    ADestination.AutVesmarin = ASource.AutVesmarin.Convert();
    ADestination.AutTev = DroitsConvertis({20, 0, 0, 0}, ASource.AutZor);
}

void TNetAutorisationProfesseurTEVAvant16_0_2_4::CompleterLecture(
    const TypeNetAutorisationProfesseurTEVAvant16_0_2_4& ASource, TypeAutorisationProfesseur& ADestination,
    IPtr<IErreur>&, uint8_t) {
    CompleterCommun(ASource, ADestination);
    ADestination.AutVesmarin = ASource.AutVesmarin.Convert();
    ADestination.AutTev = DroitsConvertis({16, 0, 2, 4}, ASource.AutZor);
}

void TNetAutorisationProfesseurTEVAvant16_0_2::CompleterLecture(const TypeNetAutorisationProfesseurTEVAvant16_0_2& ASource,
                                                                TypeAutorisationProfesseur& ADestination,
                                                                IPtr<IErreur>&, uint8_t) {
    CompleterCommun(ASource, ADestination);
    ADestination.AutVesmarin = ASource.AutVesmarin.Convert();
    ADestination.AutTev = DroitsConvertis({16, 0, 2, 4}, ASource.AutZor);
    DeconnexionParDefaut(ADestination);
}

void TNetAutorisationProfesseurKORAvant20_0_0::CompleterLecture(const TypeNetAutorisationProfesseurKORAvant20_0_0& ASource,
                                                                TypeAutorisationProfesseur& ADestination,
                                                                IPtr<IErreur>&, uint8_t) {
    CompleterCommun(ASource, ADestination);
    ADestination.AutTev = ASource.AutZor.empty() ? DroitsParDefaut(ADestination.OrigineCreation)
                                                 : DroitsConvertis({16, 0, 2, 4}, ASource.AutZor);
    DeconnexionParDefaut(ADestination);
}

void TNetAutorisationProfesseurKORAvant12_0_0::CompleterLecture(const TypeNetAutorisationProfesseurKORAvant12_0_0& ASource,
                                                                TypeAutorisationProfesseur& ADestination,
                                                                IPtr<IErreur>&, uint8_t) {
    const auto estLibelle = [&](const char16_t* ALibelle) {
        return ADestination.Libelle.compare(QString::fromUtf16(ALibelle), Qt::CaseInsensitive) == 0;
    };
    ADestination.OrigineCreation = estLibelle(u"Profil 1")   ? OCAPr_Pre_Profil1
                                   : estLibelle(u"Profil 2") ? OCAPr_Pre_Profil2
                                                             : OCAPr_Utilisateur;
    ADestination.AutVesmarin = ASource.AutVesmarin.Convert();
    ADestination.AutModeEnseignant = ASource.AutModeEnseignant.Convert();
    ADestination.AutInternet = ASource.AutInternet.Convert();
    ADestination.AutTev = DroitsParDefaut(ADestination.OrigineCreation);
    DeconnexionParDefaut(ADestination);
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* profils = BaseXiAmb() ? static_cast<TXiAutorisationProfesseur*>(
                                      TableNetDansBase<TXiAutorisationProfesseur>(BaseXiAmb()))
                                : nullptr;
    if (!profils)
        return;
    const auto traiter = [&](const TypeAutorisationProfesseur& ALigne) {
        try {
            if (profils->ChercherParOrigine(ALigne.OrigineCreation) != 0)
                return;
            if (const uint32_t numero = profils->ChercherParLibelle(ALigne.Libelle); numero != 0) {
                TypeAutorisationProfesseur p;
                profils->LireArticle(numero, p);
                p.OrigineCreation = ALigne.OrigineCreation;
                profils->Modifier(numero, p);
            } else if (!ASansCreation) {
                profils->Creer(ALigne);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Profil des professeurs %1 : %2").arg(ALigne.Libelle, e.Message()));
        }
    };

    TypeAutorisationProfesseur ligne;
    profils->InitialiserArticle(ligne);
    ligne.OrigineCreation = OCAPr_Pre_Profil1;
    ligne.Libelle = ChargerChaineRessource(TableAmb_AutorisationProfesseur_RS_Profil1);
    ligne.AutTev = DroitsParDefaut(OCAPr_Pre_Profil1);
    traiter(ligne);

    ligne.OrigineCreation = OCAPr_Pre_Profil2;
    ligne.Libelle = ChargerChaineRessource(TableAmb_AutorisationProfesseur_RS_Profil2);
    ligne.AutTev = DroitsParDefaut(OCAPr_Pre_Profil2);
    ligne.AutModeEnseignant.AccesServiceAutreProfs = true;
    ligne.AutModeEnseignant.MasquerAppreciation = false;
    for (TypeAutorisationProfPrincipal* pp : {&ligne.AutVesmarin.AutProfPrincipal,
                                             &ligne.AutModeEnseignant.AutProfPrincipal,
                                             &ligne.AutInternet.AutProfPrincipal}) {
        pp->SaisieAppGenerale = true;
        pp->ModifAppAutresProfs = false;
        pp->ModifPhotoEleve = true;
        pp->ImpressionBulletin = true;
        pp->SaisieOrientation = true;
        pp->ModifierMaquetteReleve = false;
        pp->AccesModeConseilDeClasse = true;
    }
    traiter(ligne);
}

} // namespace vsm
