#include "store/net/CompactageNetBase.h"

#include "core/application/CmdLine.h"
#include "core/system/FichierSur.h"
#include "core/system/FluxFichier.h"
#include "store/net/I_Progression.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

namespace vsm {

namespace {

// A library loaded by the system's loader.
class TBibliothequeSysteme : public TBibliothequeConversion {
public:
    explicit TBibliothequeSysteme(const QString& AChemin) : FBibliotheque(AChemin) {}
    ~TBibliothequeSysteme() override {
        if (FBibliotheque.isLoaded())
            FBibliotheque.unload();
    }
    bool Charger() {
        if (!FBibliotheque.load())
            return false;
        VersionEstGeree = reinterpret_cast<TVersionEstGeree>(FBibliotheque.resolve("VersionEstGeree"));
        Convertir = reinterpret_cast<TConvertir>(FBibliotheque.resolve("Convertir"));
        LibererMemoire = reinterpret_cast<TLibererMemoire>(FBibliotheque.resolve("LibererMemoire"));
        return true;
    }

private:
    QLibrary FBibliotheque;
};

// Shows the progress as an endless gauge for its life, then puts it back.
class TProgressionCompactage {
public:
    explicit TProgressionCompactage(IProgression* AProgression) : FProgression(AProgression) {
        if (!FProgression)
            return;
        FStyle = FProgression->GetStyle();
        FProgression->SetStyle(SPR_Indetermine);
        FProgression->SetTexte(QStringLiteral("Compactage en cours ..."));
        FProgression->Afficher();
    }
    ~TProgressionCompactage() {
        if (!FProgression)
            return;
        FProgression->Masquer();
        FProgression->SetStyle(FStyle);
    }
    TProgressionCompactage(const TProgressionCompactage&) = delete;
    TProgressionCompactage& operator=(const TProgressionCompactage&) = delete;

private:
    IProgression* FProgression;
    TypeStyleProgression FStyle = SPR_Normal;
};

// The converted image, handed back to its library whatever happens.
class TImageConvertie {
public:
    explicit TImageConvertie(TBibliothequeConversion::TLibererMemoire ALiberer) : FLiberer(ALiberer) {}
    ~TImageConvertie() {
        if (Image)
            FLiberer(Image);
    }
    TImageConvertie(const TImageConvertie&) = delete;
    TImageConvertie& operator=(const TImageConvertie&) = delete;

    void* Image = nullptr;
    int32_t Taille = 0;

private:
    TBibliothequeConversion::TLibererMemoire FLiberer;
};

QString Canonique(const QString& AChemin) { return QFileInfo(AChemin).canonicalFilePath(); }

} // namespace

TBibliothequeConversion::~TBibliothequeConversion() = default;

TCompactageNetBase::TCompactageNetBase(const TypeVersion& AVersionProgramme, const QString& ADossierProgramme)
    : FVersionProgramme(AVersionProgramme),
      FDossierProgramme(ADossierProgramme.isEmpty() ? DossierDuProgramme() : ADossierProgramme) {}

QString TCompactageNetBase::DossierDuProgramme() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

bool TCompactageNetBase::DansDossierProgramme(const QString& AChemin) const {
    const QString dossier = Canonique(FDossierProgramme);
    const QFileInfo fichier(Canonique(AChemin));
    return !dossier.isEmpty() && fichier.isFile() && fichier.absolutePath() == dossier;
}

QStringList TCompactageNetBase::Candidats() {
    QStringList candidats;
    const QDir dossier(FDossierProgramme);
    for (const QString& nom :
         dossier.entryList({QLatin1String(MotifBibliotheques)}, QDir::Files | QDir::Readable, QDir::Name)) {
        // A link that leads out of the folder is not taken.
        const QString chemin = dossier.filePath(nom);
        if (DansDossierProgramme(chemin))
            candidats << chemin;
    }
    QString supplementaire;
    if (CheminDllConvBase(supplementaire) && !supplementaire.isEmpty()) {
        if (!DansDossierProgramme(supplementaire)) {
            EExceptionAbandonLecture e(CausePreRenseignee);
            e.AffecterMessageEtTitre(
                QStringLiteral("La bibliothèque de conversion \"%1\" est refusée : seules celles du dossier du "
                               "programme (%2) peuvent être chargées.")
                    .arg(supplementaire, QDir::toNativeSeparators(FDossierProgramme)),
                QStringLiteral("Ouverture impossible"));
            throw e;
        }
        candidats << QFileInfo(supplementaire).absoluteFilePath();
    }
    return candidats;
}

QString TCompactageNetBase::CheminSauvegarde(const QString& ACheminBase) {
    const QFileInfo base(ACheminBase);
    const QString racine = base.dir().filePath(base.completeBaseName() + QStringLiteral("_CMD"));
    for (int i = 0; i <= NombreMaxSauvegardes; ++i) {
        const QString chemin = racine + (i == 0 ? QString() : QString::number(i)) + QStringLiteral(".bak");
        if (!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink())
            return chemin;
    }
    return QString();
}

std::unique_ptr<TBibliothequeConversion> TCompactageNetBase::Charger(const QString& AChemin) {
    auto bibliotheque = std::make_unique<TBibliothequeSysteme>(AChemin);
    if (!bibliotheque->Charger())
        return nullptr;
    return bibliotheque;
}

bool TCompactageNetBase::CheminDllConvBase(QString& AChemin) {
    return TCmdLine::ValeurParam(QStringLiteral("DllConvBase"), AChemin);
}

QString TCompactageNetBase::TexteVersion(const TypeVersion& AVersion) {
    const QString numeros = AVersion.EnChaine();
    return AVersion.NomApplication.isEmpty() ? numeros : AVersion.NomApplication + u' ' + numeros;
}

bool TCompactageNetBase::Compacter(const QString& AChemin, uint8_t AGenreProduit, IProgression* AProgression,
                                   const TypeVersion& AVersionFichier) {
    const TypeVersion version(AVersionFichier, 4);
    std::unique_ptr<TBibliothequeConversion> choisie;
    for (const QString& candidat : Candidats()) {
        std::unique_ptr<TBibliothequeConversion> b = Charger(candidat);
        if (b && b->VersionEstGeree && b->Convertir && b->LibererMemoire &&
            b->VersionEstGeree(AGenreProduit, version.Numeros[0], version.Numeros[1], version.Numeros[2],
                               version.Numeros[3])) {
            choisie = std::move(b);
            break;
        }
        // Any other library is unloaded as b goes.
    }
    if (!choisie) {
        EExceptionAbandonLecture e(CausePreRenseignee);
        e.AffecterMessageEtTitre(
            QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la "
                           "dernière version de %1 pour pouvoir l'ouvrir dans %2.")
                .arg(TexteVersion(AVersionFichier), TexteVersion(FVersionProgramme)),
            QStringLiteral("Ouverture impossible"));
        throw e;
    }
    if (!Convertir(*choisie, AChemin, AProgression)) {
        EExceptionAbandonLecture e(ErreurInconnue);
        e.DeterminerMessageEtTitreSelonCause();
        throw e;
    }
    return true;
}

bool TCompactageNetBase::Convertir(TBibliothequeConversion& ABibliotheque, const QString& AChemin,
                                   IProgression* AProgression) {
    try {
        // Nobody else may open the base while it is rewritten.
        TFluxFichier fichier(AChemin, win::fmOpenReadWrite | win::fmShareExclusive);
        const int64_t taille = fichier.Size();
        QByteArray ancien(qsizetype(taille), Qt::Uninitialized);
        if (fichier.Read(ancien.data(), taille) != taille)
            return false;

        TProgressionCompactage progression(AProgression);
        TImageConvertie converti(ABibliotheque.LibererMemoire);
        if (!ABibliotheque.Convertir(ancien.constData(), taille, &converti.Image, &converti.Taille) ||
            converti.Taille < 0 || (converti.Taille > 0 && !converti.Image))
            return false;

        // The former content is kept first; without that copy the base is not touched.
        const QString sauvegarde = CheminSauvegarde(AChemin);
        if (sauvegarde.isEmpty() || !TFichierSur::Ecrire(sauvegarde, ancien))
            return false;
        // The new content replaces the file in one step: a failure leaves the former file.
        return TFichierSur::Ecrire(AChemin, QByteArray(static_cast<const char*>(converti.Image), converti.Taille));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vsm
