#include "core/translation/PointDArret.h"

#include "platform/rtl/Debogueur.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <atomic>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

namespace vsm {

namespace {

// Break dialogs open in the process; the first one suspends the threads.
std::atomic<int> PointsDArretOuverts{0};

TypeIdentifiantThread ThreadAppelant() { return TypeIdentifiantThread(::syscall(SYS_gettid)); }

// See TSuspensionThreads: nothing can be suspended here.
bool SuspendreSysteme(TypeIdentifiantThread) { return false; }
void ReprendreSysteme(TypeIdentifiantThread) {}

struct TEtatSuspension {
    std::mutex Verrou;
    TSuspensionThreads Operations{&SuspendreSysteme, &ReprendreSysteme};
};

TEtatSuspension& Suspension() {
    static TEtatSuspension etat;
    return etat;
}

TSuspensionThreads OperationsSuspension() {
    std::lock_guard verrou(Suspension().Verrou);
    return Suspension().Operations;
}

// Resumes the threads when the scope ends, however it ends.
class TThreadsSuspendus {
public:
    TThreadsSuspendus() : FThreads(SuspendreAutresThreads()) {}
    ~TThreadsSuspendus() { ReprendreThreads(FThreads); }
    TThreadsSuspendus(const TThreadsSuspendus&) = delete;
    TThreadsSuspendus& operator=(const TThreadsSuspendus&) = delete;

private:
    QList<TypeIdentifiantThread> FThreads;
};

// The buttons of each layout of the low four bits of the flags, in their order
// on the box (which the default-button bits count in).
QList<int> BoutonsDesFlags(int AFlags) {
    switch (AFlags & 0xF) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

QMessageBox::Icon IconeDesFlags(int AFlags) {
    switch (AFlags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QAbstractButton* AjouterBouton(QMessageBox& ABoite, int AIdentifiant) {
    switch (AIdentifiant) {
    case IDCANCEL:
        return ABoite.addButton(QMessageBox::Cancel);
    case IDABORT:
        return ABoite.addButton(QMessageBox::Abort);
    case IDRETRY:
        return ABoite.addButton(QMessageBox::Retry);
    case IDIGNORE:
        return ABoite.addButton(QMessageBox::Ignore);
    case IDYES:
        return ABoite.addButton(QMessageBox::Yes);
    case IDNO:
        return ABoite.addButton(QMessageBox::No);
    // The toolkit has no standard buttons for these two.
    case IDTRYAGAIN:
        return ABoite.addButton(QStringLiteral("Réessayer"), QMessageBox::AcceptRole);
    case IDCONTINUE:
        return ABoite.addButton(QStringLiteral("Continuer"), QMessageBox::AcceptRole);
    default:
        return ABoite.addButton(QMessageBox::Ok);
    }
}

int BoiteSysteme(const QString& ACaption, const QString& ATexte, int AFlags, const TypeNomsBoutons& ANoms) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return 0;
    // Widgets live on the interface thread only: elsewhere the box cannot be
    // shown, and the question is answered as if it had failed.
    if (QThread::currentThread() != application->thread()) {
        qWarning("Boîte de message non affichée hors du thread de l'interface : %s - %s", qUtf8Printable(ACaption),
                 qUtf8Printable(ATexte));
        return 0;
    }
    QMessageBox boite;
    boite.setWindowTitle(ACaption);
    // Assertion messages are not markup.
    boite.setTextFormat(Qt::PlainText);
    QString texte = ATexte;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    boite.setText(texte);
    boite.setIcon(IconeDesFlags(AFlags));
    boite.setWindowModality(Qt::ApplicationModal);
    QList<QPair<QAbstractButton*, int>> boutons;
    for (const int id : BoutonsDesFlags(AFlags)) {
        QAbstractButton* bouton = AjouterBouton(boite, id);
        if (!ANoms[id].isEmpty())
            bouton->setText(ANoms[id]);
        boutons.append({bouton, id});
    }
    const int defaut = (AFlags >> 8) & 0xF;
    if (defaut < boutons.size())
        boite.setDefaultButton(qobject_cast<QPushButton*>(boutons[defaut].first));
    boite.exec();
    const QAbstractButton* clique = boite.clickedButton();
    for (const auto& [bouton, id] : boutons)
        if (bouton == clique)
            return id;
    return 0;
}

std::atomic<TypeBoiteMessage> Boite{&BoiteSysteme};

QString NomExecutable() {
    const QString chemin = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!chemin.isEmpty())
        return QFileInfo(chemin).fileName();
    return QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
}

} // namespace

QList<TypeIdentifiantThread> ThreadsDuProcessus(bool AAvecThreadAppelant) {
    const TypeIdentifiantThread appelant = ThreadAppelant();
    QList<TypeIdentifiantThread> threads;
    const QStringList noms = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nom : noms) {
        bool ok = false;
        const TypeIdentifiantThread id = nom.toInt(&ok);
        if (ok && (AAvecThreadAppelant || id != appelant))
            threads.append(id);
    }
    return threads;
}

TSuspensionThreads PoserSuspensionThreads(const TSuspensionThreads& ASuspension) {
    std::lock_guard verrou(Suspension().Verrou);
    const TSuspensionThreads precedentes = Suspension().Operations;
    Suspension().Operations.Suspendre = ASuspension.Suspendre ? ASuspension.Suspendre : &SuspendreSysteme;
    Suspension().Operations.Reprendre = ASuspension.Reprendre ? ASuspension.Reprendre : &ReprendreSysteme;
    return precedentes;
}

QList<TypeIdentifiantThread> SuspendreAutresThreads() {
    QList<TypeIdentifiantThread> suspendus;
    if (PointsDArretOuverts.load() > 0)
        return suspendus;
    const TSuspensionThreads operations = OperationsSuspension();
    for (const TypeIdentifiantThread id : ThreadsDuProcessus(false))
        if (operations.Suspendre(id))
            suspendus.append(id);
    return suspendus;
}

void ReprendreThreads(const QList<TypeIdentifiantThread>& AThreads) {
    const TSuspensionThreads operations = OperationsSuspension();
    for (const TypeIdentifiantThread id : AThreads)
        operations.Reprendre(id);
}

TypeBoiteMessage PoserBoiteMessage(TypeBoiteMessage ABoite) {
    return Boite.exchange(ABoite ? ABoite : &BoiteSysteme);
}

int MessageAvecBoutons(const QString& ACaption, const QString& ATexte, int AFlags, const TypeNomsBoutons& ANoms) {
    const TThreadsSuspendus suspendus;
    return Boite.load()(ACaption, ATexte, AFlags, ANoms);
}

int MessageBoutonsStandard(const QString& ACaption, const QString& ATexte, int AFlags) {
    return MessageAvecBoutons(ACaption, ATexte, AFlags, TypeNomsBoutons());
}

int DemanderPointDArret(const QString& ACaption, const QString& ATexte, const QString& ADetail) {
    // Suspends before counting itself, so that the first dialog suspends and
    // the ones opened while it is shown (and its own boxes) do not.
    const TThreadsSuspendus suspendus;
    struct TOuvert {
        TOuvert() { ++PointsDArretOuverts; }
        ~TOuvert() { --PointsDArretOuverts; }
    } ouvert;

    TypeNomsBoutons noms;
    noms[IDYES] = QStringLiteral("Arrêter (INT3)");
    noms[IDNO] = QStringLiteral("Continuer");
    noms[IDCANCEL] = QStringLiteral("Tjs ignorer");
    for (;;) {
        switch (MessageAvecBoutons(ACaption, ATexte, MB_YESNOCANCEL | MB_ICONERROR, noms)) {
        case IDCANCEL:
            if (MessageBoutonsStandard(QStringLiteral("Confirmation"),
                                       ADetail + QStringLiteral("\r\n\r\n") +
                                           QStringLiteral("(Cliquez sur \"Non\" pour revenir à l'écran précédent)"),
                                       MB_YESNO | MB_ICONQUESTION) == IDYES)
                return 2;
            break;
        case IDYES:
            if (DebogueurPresent())
                return 1;
            MessageBoutonsStandard(QStringLiteral("Opération impossible"),
                                   QStringLiteral("Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au "
                                                  "processus actuel.\r\n\r\n") +
                                       NomExecutable() + QStringLiteral(" (") +
                                       QString::number(QCoreApplication::applicationPid()) + u')',
                                   MB_OK | MB_ICONERROR);
            break;
        default:
            return 0;
        }
    }
}

} // namespace vsm
