#include "store/net/FichierNetBase.h"

#include "core/crypto/CompresseurZip.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/SousErreur.h"
#include "core/system/FichierSur.h"
#include "core/system/FluxFichier.h"
#include "store/net/I_Progression.h"
#include "store/net/NetBase.h"
#include "store/net/NetFormatter.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QThread>
#include <QtCore/QUuid>

#include <fcntl.h>
#include <unistd.h>

namespace vsm {

namespace {

IPtr<IErreur> Erreur(const QString& ATexte) { return IPtr<IErreur>(vsm::Creer<TErreur>(ATexte)); }

QString TexteCreation(const QString& AChemin) {
    return QStringLiteral("Impossible de créer le fichier %1").arg(AChemin);
}

// A read-only device over a stream, from its start, for the zip writer.
class TPeripheriqueFlux : public QIODevice {
public:
    explicit TPeripheriqueFlux(TFlux* AFlux) : FFlux(AFlux) {}
    bool isSequential() const override { return false; }
    qint64 size() const override { return FFlux->Size(); }
    bool seek(qint64 APosition) override {
        return QIODevice::seek(APosition) && FFlux->Seek(APosition, TypeOrigineFlux::soDebut) == APosition;
    }

protected:
    qint64 readData(char* ADonnees, qint64 ATaille) override { return FFlux->Read(ADonnees, ATaille); }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    TFlux* FFlux;
};

// Copies the whole of ASource into a crash-safe save of AChemin.
bool EcrireCopieSure(const QString& AChemin, TFlux& ASource) {
    TFichierSur cible(AChemin);
    if (!cible.Ouvrir())
        return false;
    const int64_t taille = ASource.Size();
    ASource.SetPosition(0);
    return cible.CopierDepuis(ASource, taille) == taille && cible.Valider();
}

} // namespace

// --- TFichierReseau

TFichierReseau::TFichierReseau(const QString& AChemin, bool AReessayer, bool AReplacer, bool ACreer,
                               TypeModeOuvertureFichier AMode)
    : TObjetInterfacable(false), FEstFichier(true) {
    QString ancien;
    const bool existe = QFileInfo::exists(AChemin);
    if (existe && AReplacer) {
        const QFileInfo info(AChemin);
        ancien = info.absoluteDir().filePath(QUuid::createUuid().toString(QUuid::WithBraces) +
                                             (info.suffix().isEmpty() ? QString() : u'.' + info.suffix()));
        if (!QFile::rename(AChemin, ancien))
            throw EFCreateError(TexteCreation(AChemin));
    }
    if (!existe || AReplacer) {
        if (!existe && !ACreer)
            throw EFCreateError(TexteCreation(AChemin));
        QFile f(AChemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (!ancien.isEmpty())
                QFile::rename(ancien, AChemin);
            throw EFCreateError(TexteCreation(AChemin));
        }
    }
    // A retried opening is bounded: after the last attempt its failure goes on.
    for (int tentative = 1;; ++tentative) {
        try {
            Ouvrir(AChemin, AMode);
            break;
        } catch (const std::exception&) {
            if (!AReessayer || tentative >= NombreMaxTentatives) {
                if (!ancien.isEmpty()) {
                    QFile::remove(AChemin);
                    QFile::rename(ancien, AChemin);
                }
                throw;
            }
            QThread::msleep(PauseEntreTentativesMs);
        }
    }
    if (!ancien.isEmpty() && !QFile::remove(ancien)) {
        FGardeFormatter = nullptr;
        FFlux.reset();
        QFile::remove(AChemin);
        throw EFCreateError(TexteCreation(AChemin));
    }
}

TFichierReseau::TFichierReseau(const QString& AChemin, bool AReessayer, bool AReplacer, bool ACreer,
                               TypeModeOuvertureFichier AMode, TFichierReseau& ASource)
    : TFichierReseau(AChemin, AReessayer, AReplacer, ACreer, AMode) {
    TFlux* source = ASource.Flux();
    const int64_t taille = source->Size();
    source->SetPosition(0);
    FFlux->SetPosition(0);
    if (FFlux->CopierDepuis(*source, taille) != taille || !FFlux->SetSize(taille))
        throw EFCreateError(TexteCreation(AChemin));
    FFlux->SetPosition(0);
}

TFichierReseau::TFichierReseau(const QByteArray& ADonnees) : TObjetInterfacable(false) {
    FFlux = std::make_unique<TFluxMemoire>(ADonnees);
    FFormatter = Creer<TBinaryFormatter>(EncodageUTF8(), true, FFlux.get(), false);
    FGardeFormatter = IPtr<IInterface>(FFormatter->Interface());
}

TFichierReseau::~TFichierReseau() {
    FGardeFormatter = nullptr;
    FFlux.reset();
}

void TFichierReseau::Ouvrir(const QString& AChemin, TypeModeOuvertureFichier AMode) {
    auto flux = std::make_unique<TFluxFichier>(AChemin, ModeFluxOuverture(AMode));
    FFormatter = Creer<TBinaryFormatter>(EncodageUTF8(), true, flux.get(), false);
    FGardeFormatter = IPtr<IInterface>(FFormatter->Interface());
    FFlux = std::move(flux);
}

bool TFichierReseau::ChercherInterface(const TGUID& AIID, void** AObjet) {
    if (TObjetInterfacable::ChercherInterface(AIID, AObjet))
        return true;
    return FFormatter && FFormatter->Interface()->QueryInterface(AIID, AObjet) == S_OK;
}

bool TFichierReseau::Vider() {
    auto* f = dynamic_cast<TFluxFichier*>(FFlux.get());
    return !f || f->Vider();
}

// --- TFichierNetBase

TFichierNetBase::TFichierNetBase(TNetBase* AProprietaire, IPtr<IListeNetFormatterClass> AListeFormatters,
                                 const QString& AExtension)
    : TObjetInterfacable(false), FExtension(AExtension), FListeFormatters(std::move(AListeFormatters)),
      FProprietaire(AProprietaire) {}

TFichierNetBase::~TFichierNetBase() {
    for (TCustomNetDonnee* d : FDonnees)
        d->EcouteursDestruction()->Enlever(TOnDeleteCustomNetDonnee(this, &TFichierNetBase::RetirerDonnee));
    Fermer();
}

void TFichierNetBase::SetExtension(const QString& AExtension) {
    FExtension = AExtension;
    if (!FChemin.isEmpty())
        SetChemin(FChemin, false);
}

void TFichierNetBase::SetChemin(const QString& AChemin, bool APrendreExtension) {
    const QString extension = TListeNetFormatterClass::ExtensionDe(AChemin);
    if (APrendreExtension && !extension.isEmpty())
        FExtension = extension;
    FChemin = AChemin.left(AChemin.size() - extension.size()) + FExtension;
}

bool TFichierNetBase::FichierValide() {
    auto* f = FFichierOuvert ? dynamic_cast<TFluxFichier*>(FFichierOuvert->Flux()) : nullptr;
    return f && ::fcntl(f->Descripteur(), F_GETFD) != -1;
}

bool TFichierNetBase::Existe() { return !FChemin.isEmpty() && QFileInfo::exists(FChemin); }

bool TFichierNetBase::Supprimer() { return !Existe() || QFile::remove(FChemin); }

void TFichierNetBase::SetFichierReseau(TFichierReseau* AFichier) {
    if (AFichier == FFichierOuvert)
        return;
    delete FFichierOuvert;
    FFichierOuvert = AFichier;
}

IPtr<IErreur> TFichierNetBase::ErreurCopie(const QString& ACible) const {
    return Erreur(QStringLiteral("Impossible de copier le fichier %1 en %2").arg(FChemin, ACible));
}

void TFichierNetBase::ViderDestination(const QString& AChemin, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!QFileInfo::exists(AChemin))
        return;
    try {
        // Set aside, created empty, opened, the set-aside file deleted; then closed.
        TFichierReseau vide(AChemin, false, true, true, GOF_LectureEcriture);
    } catch (const std::exception&) {
        AErreur = ErreurCopie(AChemin);
    }
}

void TFichierNetBase::CopierVers(const QString& AChemin, int32_t AMode, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    bool copie = false;
    try {
        if (AMode == 1 && Existe()) {
            // The file as the disk holds it, whatever the open file's sharing mode.
            QFile source(FChemin);
            if (source.open(QIODevice::ReadOnly)) {
                TFluxMemoire contenu(source.readAll());
                copie = source.error() == QFileDevice::NoError && EcrireCopieSure(AChemin, contenu);
            }
        } else if (AMode == 0 && FFichierOuvert) {
            TFlux* flux = FFichierOuvert->Flux();
            const int64_t position = flux->Position();
            copie = EcrireCopieSure(AChemin, *flux);
            flux->SetPosition(position);
        }
    } catch (const std::exception&) {
        copie = false;
    }
    if (!copie)
        AErreur = ErreurCopie(AChemin);
}

void TFichierNetBase::EcrireDans(IFormatter* AFormatter) {
    IPtr<IBinaryFormatter> destination = Supports<IBinaryFormatter>(AFormatter);
    if (!destination)
        throw EExceptionEcritureFichier();
    TFichierReseau* ouvert = FFichierOuvert;
    std::unique_ptr<TFichierReseau> temporaire;
    if (!ouvert) {
        temporaire = std::make_unique<TFichierReseau>(FChemin, true, false, false, GOF_LectureSeule);
        ouvert = temporaire.get();
    }
    TFlux* flux = ouvert->Flux();
    const int64_t position = flux->Position();
    destination->EcrireFlux(flux);
    flux->SetPosition(position);
}

bool TFichierNetBase::AjouterAuZip(TCompresseurZip* AZipper) {
    if (!AZipper || !Existe() || !FFichierOuvert)
        return false;
    TFlux* flux = FFichierOuvert->Flux();
    const int64_t position = flux->Position();
    TPeripheriqueFlux peripherique(flux);
    peripherique.open(QIODevice::ReadOnly);
    flux->SetPosition(0);
    // Only the file's name goes into the archive, never the folders above it.
    AZipper->AjouterFichierDepuisStream(FChemin, peripherique, false);
    flux->SetPosition(position);
    return true;
}

void TFichierNetBase::SetEnvoiPartiel(bool AValeur) {
    if (AValeur == FEnvoiPartiel)
        return;
    FEnvoiPartiel = AValeur;
    for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(FDonnees))
        if (IPtr<INetEnvoiPartiel> e = Supports<INetEnvoiPartiel>(d->Interface()))
            e->SetEnvoiPartiel(AValeur);
}

void TFichierNetBase::Creer(TypeModeOuvertureFichier AMode, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    SetFichierReseau(nullptr);
    try {
        FFichierOuvert = new TFichierReseau(FChemin, false, true, true, AMode);
        FModeOuverture = AMode;
    } catch (const std::exception&) {
        AErreur = Erreur(TexteCreation(FChemin));
    }
}

void TFichierNetBase::Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (FFichierOuvert)
        return;
    if (!Existe()) {
        AErreur = Erreur(QStringLiteral("Le fichier %1 n'existe pas").arg(FChemin));
        return;
    }
    try {
        FFichierOuvert = new TFichierReseau(FChemin, AReessayer, false, false, AMode);
        FModeOuverture = AMode;
    } catch (const std::exception&) {
        AErreur = Erreur(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(FChemin));
    }
}

void TFichierNetBase::Fermer() { SetFichierReseau(nullptr); }

void TFichierNetBase::Flush() {
    FEcrituresEnAttente = false;
    if (FFichierOuvert && !FFichierOuvert->Vider())
        throw EExceptionEcritureFichierPhysique();
}

int64_t TFichierNetBase::Taille() {
    if (FFichierOuvert)
        return FFichierOuvert->Flux()->Size();
    return QFileInfo(FChemin).size();
}

uint8_t TFichierNetBase::GenreProduitFormatter() {
    const TClasseNetFormatter* classe = FListeFormatters ? FListeFormatters->ClasseCourante() : nullptr;
    return classe ? classe->GenreProduit(classe) : 0;
}

void TFichierNetBase::Reouvrir(bool AReouvrir) {
    if (FichierValide())
        return;
    if (!AReouvrir)
        throw EExceptionEcritureFichier(
            IPtr<IResultat>(vsm::Creer<TErreur>(QStringLiteral("Fichier ouvert invalide"))->InterfaceResultat()));
    SetFichierReseau(nullptr);
    IPtr<IErreur> e;
    Ouvrir(FModeOuverture, true, e);
    if (e) {
        IPtr<IErreur> erreur;
        AjouterSousErreur(e, erreur, QStringLiteral("RéOuverture fichier impossible"));
        throw EExceptionEcritureFichier(IPtr<IResultat>(erreur.get()));
    }
}

int32_t TFichierNetBase::AjouterDonnee(TCustomNetDonnee* ADonnee) {
    auto it = std::find(FDonnees.begin(), FDonnees.end(), ADonnee);
    if (it != FDonnees.end())
        return int32_t(it - FDonnees.begin());
    FDonnees.push_back(ADonnee);
    ADonnee->EcouteursDestruction()->Ajouter(TOnDeleteCustomNetDonnee(this, &TFichierNetBase::RetirerDonnee));
    return int32_t(FDonnees.size()) - 1;
}

void TFichierNetBase::RetirerDonnee(TCustomNetDonnee* ADonnee) {
    FDonnees.erase(std::remove(FDonnees.begin(), FDonnees.end(), ADonnee), FDonnees.end());
}

QString TFichierNetBase::CheminSauvegarde() const {
    const QFileInfo info(FChemin);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
}

void TFichierNetBase::EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    FProprietaire->EcrireParametres(AFormatter, AErreur);
}

void TFichierNetBase::LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    FProprietaire->LireParametres(AFormatter, AErreur);
}

QByteArray TFichierNetBase::Image(IPtr<IErreur>& AErreur, IProgression* AProgression) {
    AErreur = nullptr;
    IPtr<IErreur> erreur;
    const QString titre = QStringLiteral("TNetFichier.Ecrire : Erreur sur écriture %1").arg(FChemin);
    const TClasseNetFormatter* classe = FListeFormatters ? FListeFormatters->ClasseCourante() : nullptr;
    if (!classe) {
        AjouterSousErreur(Erreur(QStringLiteral("TNetFichier.Ecrire : Aucune classe d'écriture trouvée")), erreur,
                          titre);
        AErreur = erreur;
        return QByteArray();
    }
    // The image is built in a memory file put in place of the open file.
    TFichierReseau* ouvert = FFichierOuvert;
    TFichierReseau memoire;
    FFichierOuvert = &memoire;
    QByteArray image;
    try {
        TNetFormatter* f = classe->CreerSurFichier(classe, this);
        IPtr<IInterface> garde(f->Interface());
        f->SetContexte(FProprietaire->Contexte());
        IPtr<INetFormatter> net = Supports<INetFormatter>(f->Interface());
        IPtr<IErreur> e;
        net->EcrireEntete(e);
        AjouterSousErreur(e, erreur, titre);
        for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(FDonnees)) {
            e = nullptr;
            net->EcrireNetDonnee(d, e);
            AjouterSousErreur(e, erreur, QStringLiteral("%1 : Erreur d'écriture").arg(FChemin));
            if (AProgression)
                AProgression->Pas();
        }
        image = static_cast<TFluxMemoire*>(memoire.Flux())->Octets();
    } catch (const EExceptionNet& e) {
        FFichierOuvert = ouvert;
        AjouterSousErreur(e.Resultat(), erreur, titre);
        if (!erreur)
            AjouterSousErreur(Erreur(e.Message()), erreur, titre);
        throw EExceptionEcritureFichier(IPtr<IResultat>(erreur.get()));
    } catch (const Exception& e) {
        FFichierOuvert = ouvert;
        AjouterSousErreur(Erreur(e.Message()), erreur, titre);
        throw EExceptionEcritureFichier(IPtr<IResultat>(erreur.get()));
    } catch (...) {
        FFichierOuvert = ouvert;
        throw;
    }
    FFichierOuvert = ouvert;
    AErreur = erreur;
    return image;
}

void TFichierNetBase::Ecrire(IFormatter* ADestination, IPtr<IErreur>& AErreur, IProgression* AProgression) {
    AErreur = nullptr;
    const QByteArray image = Image(AErreur, AProgression);
    if (AErreur)
        return; // a block failed: the previous file stays as it was
    if (ADestination) {
        TFluxMemoire flux(image);
        IPtr<IBinaryFormatter> b = Supports<IBinaryFormatter>(ADestination);
        if (!b)
            throw EExceptionEcritureFichier();
        b->EcrireFlux(&flux);
        return;
    }
    // Over the base file: temporary file, flush, rename, previous version kept.
    TFichierSur sur(FChemin, CheminSauvegarde());
    if (!sur.Ouvrir() || sur.Write(image.constData(), image.size()) != image.size() || !sur.Valider()) {
        IPtr<IErreur> erreur;
        AjouterSousErreur(Erreur(sur.Erreur()), erreur,
                          QStringLiteral("TNetFichier.Ecrire : Erreur sur écriture %1").arg(FChemin));
        throw EExceptionEcritureFichierPhysique(IPtr<IResultat>(erreur.get()));
    }
    // The open file still designates the replaced content: open the new one.
    if (FFichierOuvert) {
        SetFichierReseau(nullptr);
        IPtr<IErreur> e;
        Ouvrir(FModeOuverture, true, e);
        if (e) {
            IPtr<IErreur> erreur;
            AjouterSousErreur(e, erreur, QStringLiteral("RéOuverture fichier impossible"));
            throw EExceptionEcritureFichier(IPtr<IResultat>(erreur.get()));
        }
    }
    FEcrituresEnAttente = false;
}

void TFichierNetBase::EcrireCommandes(const std::vector<QByteArray>& ACommandes, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    FEcrituresEnAttente = true;
    if (!FFichierOuvert)
        throw EExceptionEcritureFichier(IPtr<IResultat>(
            vsm::Creer<TErreur>(
                QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %1").arg(FChemin))
                ->InterfaceResultat()));
    QByteArray tout;
    for (const QByteArray& c : ACommandes)
        tout += c;
    TFlux* flux = FFichierOuvert->Flux();
    int64_t fin = -1;
    try {
        fin = flux->Seek(0, TypeOrigineFlux::soFin);
        if (fin < 0 || flux->Write(tout.constData(), tout.size()) != tout.size())
            throw EExceptionEcritureFichier();
    } catch (const std::exception& e) {
        // A section written in part would be misread once later ones follow it.
        if (fin >= 0)
            flux->SetSize(fin);
        if (dynamic_cast<const EExceptionEcritureFichier*>(&e))
            throw;
        EExceptionEcritureFichier echec;
        if (auto* ecriture = dynamic_cast<const EWriteError*>(&e))
            echec.SetMessage(ecriture->Message());
        throw echec;
    }
}

void TFichierNetBase::Lire(QStringList& ANomsClasses, IPtr<IErreur>& AErreur, IProgression* AProgression) {
    AErreur = nullptr;
    IPtr<IErreur> erreur;
    const QString titre = QStringLiteral("TNetFichier.Lire : Erreur de lecture %1").arg(FChemin);
    const TClasseNetFormatter* classe = FListeFormatters ? FListeFormatters->ClassePourFichier(this) : nullptr;
    if (!classe) {
        AjouterSousErreur(Erreur(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu")), erreur, titre);
        throw EExceptionFormatFichierInconnu(IPtr<IResultat>(erreur.get()));
    }
    if (FProprietaire->AEtat(ENB_LectureFlux))
        FProprietaire->SetGenreProduit(classe->GenreProduit(classe));
    TNetFormatter* f = classe->CreerSurFichier(classe, this);
    IPtr<IInterface> garde(f->Interface());
    f->SetContexte(FProprietaire->Contexte());
    f->Flux()->SetPosition(0);
    IPtr<INetFormatter> net = Supports<INetFormatter>(f->Interface());
    if (!FProprietaire->EstLectureFluxComplet())
        FProprietaire->SetTranslateurNom(IPtr<IInterface>(f->Interface()));
    try {
        IPtr<IErreur> e;
        net->LireEntete(e);
        AjouterSousErreur(e, erreur, titre);
        if (AProgression && FProprietaire->AEtat(ENB_LectureFlux))
            AProgression->SetMaximum(FProprietaire->NombreNetTables() + 1);
        while (net->EstSurNetDonnee()) {
            TCustomNetDonnee* d = nullptr;
            e = nullptr;
            try {
                net->LireNetDonnee(d, e);
            } catch (const EExceptionAbandonLecture&) {
                throw;
            }
            if (d && !d->NomClasseContenu().isEmpty())
                ANomsClasses.append(d->NomClasseContenu());
            AjouterSousErreur(e, erreur, QStringLiteral("Erreur de lecture donnees"));
            if (AProgression)
                AProgression->Pas();
        }
        LireCommandes(f, erreur);
    } catch (const EExceptionLectureCommandesSurConversion&) {
        FProprietaire->SetTranslateurNom(nullptr);
        throw;
    } catch (const EExceptionAbandonLecture&) {
        FProprietaire->SetTranslateurNom(nullptr);
        throw;
    } catch (const EExceptionFichierManquant&) {
        FProprietaire->SetTranslateurNom(nullptr);
        throw;
    } catch (const EExceptionNet& e) {
        FProprietaire->SetTranslateurNom(nullptr);
        AjouterSousErreur(e.Resultat(), erreur, titre);
        if (!e.Resultat())
            AjouterSousErreur(Erreur(e.Message()), erreur, titre);
        throw EExceptionLectureFichier(IPtr<IResultat>(erreur.get()));
    } catch (const Exception& e) {
        FProprietaire->SetTranslateurNom(nullptr);
        AjouterSousErreur(Erreur(e.Message()), erreur, titre);
        throw EExceptionLectureFichier(IPtr<IResultat>(erreur.get()));
    } catch (...) {
        FProprietaire->SetTranslateurNom(nullptr);
        throw;
    }
    FProprietaire->SetTranslateurNom(nullptr);
    AErreur = erreur;
}

void TFichierNetBase::LireCommandes(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    IPtr<INetFormatter> net = Supports<INetFormatter>(AFormatter);
    bool premiere = true;
    while (net->EstSurCommande()) {
        if (premiere) {
            // The commands of an older base are not replayed (the base is compacted instead).
            const TypeVersion base(FProprietaire->GetVersionFichier(), 3);
            const TypeVersion courante(FProprietaire->GetVersionCourante(), 3);
            if (base < courante)
                throw EExceptionLectureCommandesSurConversion();
            premiere = false;
        }
        IPtr<IInterface> commande;
        IPtr<IErreur> e;
        net->LireCommande(commande, e);
        AjouterSousErreur(e, AErreur, QStringLiteral("%1 : Erreur de lecture").arg(FChemin));
        if (commande) {
            e = nullptr;
            FProprietaire->ExecuterCommande(commande.get(), e);
            AjouterSousErreur(e, AErreur, QStringLiteral("%1 : Erreur de lecture").arg(FChemin));
            LibererObjetLu(commande);
        }
    }
}

} // namespace vsm
