#include "exchange/gradesfile/UtilitaireAmb_GestionPhotos.h"

#include "core/system/Fichiers.h"
#include "exchange/gradesfile/GestionnairePhotos.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "platform/win/FichierAtomique.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace vsm {

namespace {

QString NomEtPrenom(const QString& ANom, const QString& APrenom, const QString& ASeparateur, uint8_t ANomenclature) {
    switch (ANomenclature) {
    case NPH_NomPrenom:
        return ANom.isEmpty() ? QString() : ANom + ASeparateur + APrenom;
    case NPH_PrenomNom:
        return ANom.isEmpty() ? QString() : APrenom + ASeparateur + ANom;
    default:
        return QString();
    }
}

enum class TypeRessourceExport { Classe, Groupe };

bool ExporterPhotos(TBaseXiAmb* ABase, TypeRessourceExport AGenre, uint32_t ARessource, const QString& ARepertoire,
                    int32_t& ANombre, const QString& ASeparateur, uint8_t ANomenclature) {
    if (!ABase || ARepertoire.isEmpty())
        return false;
    QDir repertoire(ARepertoire);
    if (!repertoire.exists() && !QDir().mkpath(ARepertoire))
        return false;
    TCardinalDynArray eleves;
    const TDateTime debut = ABase->ParametresAnnee().PremiereDate();
    const TDateTime fin = ABase->ParametresAnnee().DerniereDate();
    try {
        if (AGenre == TypeRessourceExport::Classe)
            ABase->Requetes<TRequetesEleve>().GetElevesDeClasse(ARessource, false, debut, fin, eleves);
        else
            ABase->Requetes<TRequetesEleve>().GetElevesDeGroupe(ARessource, GAEV_SansImportance, debut, fin, eleves);
    } catch (const std::exception&) {
        return false;
    }
    bool resultat = true;
    for (uint32_t eleve : eleves) {
        QByteArray photo;
        try {
            // The student photo service's list of photos does not exist yet:
            // each photo is read on its own.
            photo = TGestionnairePhotos::LirePhoto(ABase, PHOTO_Eleve, eleve);
        } catch (const std::exception&) {
            resultat = false;
            continue;
        }
        if (photo.isEmpty())
            continue;
        QString nom;
        if (!NomFichierPhoto(ABase, eleve, RPH_Eleve, nom, ASeparateur, ANomenclature) || nom.isEmpty())
            continue;
        if (win::EcrireFichierAtomique(TPath::Make(ARepertoire, nom), photo, 0644) != win::TypeEcritureAtomique::Reussie) {
            resultat = false;
            continue;
        }
        ++ANombre;
    }
    return resultat;
}

} // namespace

bool NomFichierPhoto(TBaseXiAmb* ABase, uint32_t ANumero, uint8_t AGenreRessource, QString& ANom,
                     const QString& ASeparateur, uint8_t ANomenclature) {
    ANom.clear();
    if (!ABase)
        return false;
    switch (AGenreRessource) {
    case RPH_Eleve: {
        TypeEleve a;
        if (!ABase->Xi<TXiEleve>().LireArticleSiExiste(ANumero, a))
            return false;
        ANom = ANomenclature == NPH_NumeroNational ? a.NumeroNational
                                                   : NomEtPrenom(a.Nom, a.Prenom, ASeparateur, ANomenclature);
        break;
    }
    case RPH_Professeur: {
        TypeProfesseur a;
        if (!ABase->Xi<TXiProfesseur>().LireArticleSiExiste(ANumero, a))
            return false;
        ANom = NomEtPrenom(a.Nom, a.Prenom, ASeparateur, ANomenclature);
        break;
    }
    case RPH_Personnel: {
        TypePersonnel a;
        if (!ABase->Xi<TXiPersonnel>().LireArticleSiExiste(ANumero, a))
            return false;
        ANom = NomEtPrenom(a.Nom, a.Prenom, ASeparateur, ANomenclature);
        break;
    }
    default:
        return false;
    }
    if (!ANom.isEmpty()) {
        // Names come from the base: a separator or a ".." in them must not
        // take the file out of the chosen folder.
        ANom = TFile::ReplaceIllegalChars(ANom, QLatin1Char('_'));
        if (ANom == QLatin1String("..") || ANom == QLatin1String("."))
            ANom.clear();
        else
            ANom += QStringLiteral(".jpg");
    }
    return true;
}

bool ExporterPhotosClasse(TBaseXiAmb* ABase, uint32_t AClasse, const QString& ARepertoire, int32_t& ANombre,
                          const QString& ASeparateur, uint8_t ANomenclature) {
    return ExporterPhotos(ABase, TypeRessourceExport::Classe, AClasse, ARepertoire, ANombre, ASeparateur,
                          ANomenclature);
}

bool ExporterPhotosGroupe(TBaseXiAmb* ABase, uint32_t AGroupe, const QString& ARepertoire, int32_t& ANombre,
                          const QString& ASeparateur, uint8_t ANomenclature) {
    return ExporterPhotos(ABase, TypeRessourceExport::Groupe, AGroupe, ARepertoire, ANombre, ASeparateur,
                          ANomenclature);
}

} // namespace vsm
