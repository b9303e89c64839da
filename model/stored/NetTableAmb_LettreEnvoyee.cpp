#include "model/stored/NetTableAmb_LettreEnvoyee.h"

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_LettreType.h"
#include "model/tables/TableCP_LettreType.h"
#include "model/tables/Type_MediaLettreEnvoyee.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

// The external-file kind of the archived letters.
constexpr uint32_t GenreFichierExterneLettresEnvoyees = 3;

TXiClientServeur_* TableIndividus(const TNetXi& ANet, TypeGenreIndividuMessage AGenre) {
    return ANet.BaseXi() ? ANet.BaseXi()->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreIndividuMessage, AGenre)
                         : nullptr;
}

// A person of a kind that has a table, 0 being an error.
uint32_t NumeroIndividuObligatoire(const TNetXi& ANet, TypeGenreIndividuMessage AGenre, uint32_t AIdent,
                                   IPtr<IErreur>& AErreur) {
    return ConvertirIdentEnNumero(TableIndividus(ANet, AGenre), AIdent, true, 0, false, AErreur, ANet.Xi());
}

// A person of the layouts before 20, by its stored (former) kind.
uint32_t NumeroIndividuAvant20(const TNetXi& ANet, const char16_t* AClasseNet, bool AEmploiDuTemps,
                               int32_t AGenreStocke, uint32_t AIdent, IPtr<IErreur>& AErreur) {
    switch (AGenreStocke) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
        return NumeroIndividuObligatoire(ANet, GenreIndividuMessageAvant20(AGenreStocke), AIdent, AErreur);
    case 3:
    case 4:
        if (!AEmploiDuTemps) {
            if (AGenreStocke == 4)
                return NumeroIndividuObligatoire(ANet, GIM_Personnel, AIdent, AErreur);
            break;
        } else {
            TDictionnaireConvertisseurs* c = ANet.NetBase() ? ANet.NetBase()->Convertisseurs() : nullptr;
            if (!c)
                return 0;
            return c->Translater(AGenreStocke == 3 ? QStringLiteral("PresidentConseilTEVAvantAmberon")
                                                   : QStringLiteral("AutreParticipantConseilTEVAvantAmberon"),
                                 AIdent);
        }
    case 5:
        if (!AEmploiDuTemps)
            return NumeroIndividuObligatoire(ANet, GIM_MaitreDeStage, AIdent, AErreur);
        break;
    default:
        break;
    }
    AjouterErreurLecture(ANet, AClasseNet, QString::fromUtf16(ErreurGenreDestinataireInexistant), AErreur);
    return 0;
}

// What the two layouts before 20 share.
template <class TNet>
void LireAvant20(const TNetXi& ANet, const char16_t* AClasseNet, bool AEmploiDuTemps, const TNet& ASource,
                 TypeLettreEnvoyeeCP& ADestination, IPtr<IErreur>& AErreur) {
    ADestination._GenreDestinataire = int32_t(GenreIndividuMessageAvant20(ASource._GenreDestinataire));
    ADestination.NumeroDestinataire = NumeroIndividuAvant20(
        ANet, AClasseNet, AEmploiDuTemps, ASource._GenreDestinataire, ASource.IdentDestinataire, AErreur);
    ADestination._GenreCible = int32_t(GenreIndividuMessageAvant20(ASource._GenreCible));
    ADestination.NumeroCible =
        NumeroIndividuAvant20(ANet, AClasseNet, AEmploiDuTemps, ASource._GenreCible, ASource.IdentCible, AErreur);
    ADestination.Media = MediaLettreEnvoyee(MLE_Lettre);
    ADestination.NumeroEntete = 0;
}

} // namespace

TypeGenreIndividuMessage GenreIndividuMessageKORAvant12(uint8_t AGenreRessource) {
    switch (AGenreRessource) {
    case 0:
        return GIM_Eleve;
    case 2:
        return GIM_Responsable;
    case 3:
        return GIM_MaitreDeStage;
    case 4:
        return GIM_Personnel;
    case 5:
        return GIM_IPR;
    default:
        return GIM_Professeur;
    }
}

// --- Current layout

void TNetLettreEnvoyeeCP::ConvertirIndividusNetVersType(const TypeNetLettreEnvoyeeCP& ASource,
                                                        TypeLettreEnvoyeeCP& ADestination, IPtr<IErreur>& AErreur) {
    if (TXiClientServeur_* t = TableIndividus(*this, GenreIndividuMessageDeValeur(ASource._GenreDestinataire)))
        ADestination.NumeroDestinataire =
            ConvertirIdentEnNumero(t, ASource.IdentDestinataire, false, 0, false, AErreur, Xi());
    if (TXiClientServeur_* t = TableIndividus(*this, GenreIndividuMessageDeValeur(ASource._GenreCible)))
        ADestination.NumeroCible = ConvertirIdentEnNumero(t, ASource.IdentCible, false, 0, false, AErreur, Xi());
}

void TNetLettreEnvoyeeCP::ConvertirIndividusTypeVersNet(const TypeLettreEnvoyeeCP& ASource,
                                                        TypeNetLettreEnvoyeeCP& ADestination, IPtr<IErreur>& AErreur) {
    if (TXiClientServeur_* t = TableIndividus(*this, GenreIndividuMessageDeValeur(ASource._GenreDestinataire)))
        ADestination.IdentDestinataire =
            ConvertirNumeroEnIdent(t, ASource.NumeroDestinataire, false, 0, false, AErreur, Xi());
    if (TXiClientServeur_* t = TableIndividus(*this, GenreIndividuMessageDeValeur(ASource._GenreCible)))
        ADestination.IdentCible = ConvertirNumeroEnIdent(t, ASource.NumeroCible, false, 0, false, AErreur, Xi());
}

void TNetLettreEnvoyeeCP::CompleterLecture(const TypeNetLettreEnvoyeeCP& ASource, TypeLettreEnvoyeeCP& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t) {
    ConvertirIndividusNetVersType(ASource, ADestination, AErreur);
}

void TNetLettreEnvoyeeCP::CompleterEcriture(const TypeLettreEnvoyeeCP& ASource, TypeNetLettreEnvoyeeCP& ADestination,
                                            IPtr<IErreur>& AErreur, uint8_t) {
    ConvertirIndividusTypeVersNet(ASource, ADestination, AErreur);
}

// --- Older layouts

void TNetLettreEnvoyeeCPKORAvant20_0_0::CompleterLecture(const TypeNetLettreEnvoyeeCPKORAvant20_0_0& ASource,
                                                         TypeLettreEnvoyeeCP& ADestination, IPtr<IErreur>& AErreur,
                                                         uint8_t) {
    LireAvant20(*this, u"TNetLettreEnvoyeeKORAvant20_0_0", false, ASource, ADestination, AErreur);
}

void TNetLettreEnvoyeeCPTEVAvant20_0_0::CompleterLecture(const TypeNetLettreEnvoyeeCPTEVAvant20_0_0& ASource,
                                                         TypeLettreEnvoyeeCP& ADestination, IPtr<IErreur>& AErreur,
                                                         uint8_t) {
    LireAvant20(*this, u"TNetLettreEnvoyeeTEVAvant20_0_0", true, ASource, ADestination, AErreur);
    ADestination.ProduitEnvoyeur = TypeProduitMessage(uint8_t(ASource.ProduitEnvoyeur));
}

void TNetLettreEnvoyeeCPKORAvant12_0_0::CompleterLecture(const TypeNetLettreEnvoyeeCPKORAvant12_0_0& ASource,
                                                         TypeLettreEnvoyeeCP& ADestination, IPtr<IErreur>& AErreur,
                                                         uint8_t) {
    const uint32_t archive =
        EnregistrerFichierExterneAncien(BaseXi(), GenreFichierExterneLettresEnvoyees, ASource.NomFichierArchive);
    if (archive == 0) {
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
        return;
    }
    const uint8_t gr = uint8_t(ASource.GenreRessource);
    const uint8_t cc = uint8_t(ASource.CategorieCourrier);
    const TypeGenreIndividuMessage cible = GenreIndividuMessageKORAvant12(gr);
    ADestination._GenreCible = int32_t(cible);
    ADestination.NumeroCible = NumeroIndividuObligatoire(*this, cible, ASource.IdentRessource, AErreur);
    ADestination.NumeroFichierExterne = archive;
    ADestination.Media = MediaLettreEnvoyee(MLE_Lettre);
    ADestination.ProduitEnvoyeur = POV_KORVANE;
    // The name of the person concerned and the class of a student at the
    // sending date are not rebuilt here.
    ADestination.NomCible.clear();
    ADestination.NomClasseCible.clear();

    auto* lettres = static_cast<TXiLettreTypeCP*>(TableNetDansBase<TXiLettreTypeCP>(BaseXi()));
    ADestination.NumeroLettreType =
        ConvertirIdentEnNumero(lettres, ASource.IdentLettreType, false, 0, false, AErreur, Xi());
    const TypeLettreTypeCP* modele =
        lettres && ADestination.NumeroLettreType ? lettres->Contenu(ADestination.NumeroLettreType) : nullptr;
    if (modele) {
        ADestination.LibelleLettreType = modele->Libelle;
        ADestination._Categorie = modele->_Categorie;
        ADestination._GenreDestinataire = modele->_GenreDestinataire;
    } else {
        ADestination.LibelleLettreType.clear();
        TypeCategorieMessage categorie = CM_Divers;
        if (gr == 0) {
            if (cc <= 10)
                categorie = TypeCategorieMessage(cc);
            else {
                switch (cc) {
                case 14:
                    categorie = CM_AbsenceEtRetard;
                    break;
                case 15:
                    categorie = CM_Absence;
                    break;
                case 16:
                    categorie = CM_Retard;
                    break;
                case 19:
                    categorie = CM_AbsenceRepas;
                    break;
                case 20:
                    categorie = CM_AbsenceInternat;
                    break;
                case 21:
                    categorie = CM_Stage;
                    break;
                case 22:
                    categorie = CM_Infirmerie;
                    break;
                default:
                    break;
                }
            }
        } else if (gr == 2)
            categorie = CM_ResponsableSansEleve;
        else if (gr == 3)
            categorie = CM_MaitreDeStageSansEleve;
        ADestination._Categorie = int32_t(categorie);
        TypeGenreIndividuMessage destinataire = cible;
        if (gr == 0)
            destinataire = cc == 10 || cc == 22 ? GIM_Responsable : GIM_Eleve;
        ADestination._GenreDestinataire = int32_t(destinataire);
    }
    if (gr != 0) {
        ADestination.NomDestinataire = ADestination.NomCible;
        ADestination.NumeroDestinataire = ADestination.NumeroCible;
    } else {
        ADestination.NomDestinataire = ASource.Commentaire;
        ADestination.NumeroDestinataire = 0;
    }
    ADestination.NumeroEntete = 0;
}

} // namespace vsm
