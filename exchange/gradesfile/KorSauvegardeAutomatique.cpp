#include "exchange/gradesfile/KorSauvegardeAutomatique.h"

#include "core/objects/I_MessageSimple.h"
#include "exchange/gradesfile/ConfigurationFichierExterne.h"
#include "platform/vcl/Controles.h"
#include "platform/win/FichierAtomique.h"
#include "platform/win/Volumes.h"
#include "store/net/FichierNetBase.h"
#include "store/net/I_Progression.h"
#include "store/net/NetBase.h"
#include "store/xi/BaseXi.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdio>

namespace vsm {

namespace {

std::function<bool(const QString&)>& TestLecteurAmovible() {
    static std::function<bool(const QString&)> test;
    return test;
}

bool SurLecteurAmovible(const QString& AChemin) {
    if (TestLecteurAmovible())
        return TestLecteurAmovible()(AChemin);
    win::TInfosVolume infos;
    return win::VolumeDuChemin(QFileInfo(AChemin).absoluteFilePath(), infos) &&
           win::TypeVolume(infos.PointMontage) == win::DRIVE_REMOVABLE;
}

// AChemin with its extension (from the last dot of the file name) replaced by AExtension.
QString ChangerExtension(const QString& AChemin, const QString& AExtension) {
    const qsizetype separateur = std::max(AChemin.lastIndexOf(QLatin1Char('/')), AChemin.lastIndexOf(QLatin1Char('\\')));
    const qsizetype point = AChemin.lastIndexOf(QLatin1Char('.'));
    const QString base = point > separateur ? AChemin.left(point) : AChemin;
    return base + AExtension;
}

EExceptionNet ErreurNet(const QString& ATexte) {
    IPtr<IErreur> erreur(Creer<TErreur>(ATexte));
    return EExceptionNet(IPtr<IResultat>(erreur.get()));
}

// Closes the progress window whatever happens.
class TFenetreProgression {
public:
    TFenetreProgression(IInstanciateurProgression* AInstanciateur, const QString& ATexte) {
        if (AInstanciateur) {
            FProgression = AInstanciateur->CreerProgression(ATexte);
            if (FProgression) {
                FProgression->SetTexte(ATexte);
                FProgression->Afficher();
            }
        }
    }
    ~TFenetreProgression() {
        if (FProgression)
            FProgression->Masquer();
    }
    IProgression* Progression() const { return FProgression.get(); }

private:
    IPtr<IProgression> FProgression;
};

} // namespace

TypeSauvegardeAutomatique& SauvegardeAutomatique() {
    static TypeSauvegardeAutomatique valeur;
    return valeur;
}

void TGestionSauvegardeAuto::PoserTestLecteurAmovible(std::function<bool(const QString&)> ATest) {
    TestLecteurAmovible() = std::move(ATest);
}

TGestionSauvegardeAuto::TGestionSauvegardeAuto(TNetBase* ANetBase,
                                               IPtr<IInstanciateurProgression> AInstanciateurProgression)
    : FInstanciateurProgression(std::move(AInstanciateurProgression)), FNetBase(ANetBase),
      FTimer(std::make_unique<vcl::TTimer>()) {
    FTimer->SetInterval(cIntervalleInitial);
    FTimer->OnTimer = [this](vcl::TTimer*) { SurMinuterie(); };
    FTimer->SetEnabled(true);
    if (FNetBase && FNetBase->BaseXi())
        FNetBase->BaseXi()->AttacherObjet<TGestionSauvegardeAuto>(this, true);
}

TGestionSauvegardeAuto::~TGestionSauvegardeAuto() = default;

void TGestionSauvegardeAuto::InitialiserSauvegardeAutomatique(uint16_t AParametres) {
    FParametres.Delai = AParametres;
    FTimer->SetInterval(uint32_t(AParametres) * cIntervalleParDelai + cIntervalleParDelai);
}

void TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAuto(bool AValeur) {
    if (AValeur)
        ++FNbDesactivation;
    else if (FNbDesactivation > 0)
        // A resumption without a suspension would leave the count negative and
        // the next suspension without effect.
        --FNbDesactivation;
    AppliquerActivation();
}

void TGestionSauvegardeAuto::AppliquerActivation() { FTimer->SetEnabled(FNbDesactivation == 0); }

TGestionSauvegardeAuto* TGestionSauvegardeAuto::DeBase(TBaseXi* ABase) {
    return ABase ? ABase->ObjetAttache<TGestionSauvegardeAuto>() : nullptr;
}

void TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAutoDeBase(TBaseXi* ABase, bool AValeur) {
    if (TGestionSauvegardeAuto* g = DeBase(ABase))
        g->MettreEnAttenteSauvegardeAuto(AValeur);
}

void TGestionSauvegardeAuto::SurMinuterie() {
    if (FNetBase && FNetBase->EstChargee())
        Sauvegarder();
}

QString TGestionSauvegardeAuto::NomFichierSauvegarde(const QString& AExtension) {
    const QString nom = FNetBase ? FNetBase->NomFichier() : QString();
    if (nom.isEmpty())
        return QString();
    if (SurLecteurAmovible(nom))
        return RepertoireProgrammeFichiersExternes() + ChangerExtension(QFileInfo(nom).fileName(), AExtension);
    return ChangerExtension(nom, AExtension);
}

bool TGestionSauvegardeAuto::Sauvegarder() {
    const QString sauvegarde = NomFichierSauvegarde(QStringLiteral(".sauv"));
    if (sauvegarde.isEmpty())
        return false;
    const QString temporaire = ChangerExtension(sauvegarde, QStringLiteral(".$$$"));
    QString erreur;
    if (CopierBase(temporaire, QStringLiteral("Sauvegarde en cours"), erreur)) {
        // One rename replaces the old backup: there is never a moment without
        // one, and a refused rename leaves the old one as it was.
        if (std::rename(QFile::encodeName(temporaire).constData(), QFile::encodeName(sauvegarde).constData()) == 0)
            return true;
        QFile::remove(temporaire);
        return false;
    }
    QFile::remove(temporaire);
    if (!erreur.isEmpty())
        I_MessageSimple::AfficherMessage(true, erreur, QStringLiteral("Erreur de la génération du fichier de sauvegarde"),
                                         0, 0, nullptr, false, 0);
    return false;
}

bool TGestionSauvegardeAuto::CopierBase(const QString& AFichier, const QString& ATexte, QString& AErreur) {
    AErreur.clear();
    TFenetreProgression progression(FInstanciateurProgression.get(), ATexte);
    if (!FNetBase)
        return false;
    try {
        // The image of the base is built in memory and written on its own:
        // a copy made through a second stored base would take the lock and
        // the companion files of the open base's file set, which share its
        // name ("notes.$$$" beside "notes.npr").
        TFichierNetBase* fichier = FNetBase->ObjetFichier();
        if (!fichier)
            throw ErreurNet(QStringLiteral("Fichier de base indisponible"));
        IPtr<IErreur> e;
        const QByteArray image = fichier->Image(e, progression.Progression());
        if (e)
            throw EExceptionNet(IPtr<IResultat>(e.get()));
        switch (win::EcrireFichierAtomique(AFichier, image, 0644)) {
        case win::TypeEcritureAtomique::Reussie:
            return true;
        case win::TypeEcritureAtomique::AccesRefuse:
            throw ErreurNet(QStringLiteral("Accès refusé : %1").arg(AFichier));
        case win::TypeEcritureAtomique::Echec:
            break;
        }
        throw ErreurNet(QStringLiteral("Impossible de créer le fichier %1").arg(AFichier));
    } catch (const EExceptionNet& e) {
        AErreur = e.Resultat() ? e.Resultat()->Message() : e.Message();
    } catch (const Exception& e) {
        AErreur = e.Message();
    } catch (const std::exception& e) {
        AErreur = QString::fromLocal8Bit(e.what());
    }
    return false;
}

} // namespace vsm
