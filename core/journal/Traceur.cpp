#include "core/journal/Traceur.h"

#include "core/meta/Formatter.h"
#include "core/system/FluxFichier.h"
#include "platform/rtl/Debogueur.h"

#include <QtCore/QFileInfo>

namespace vsm {

namespace {

const QString kFinLigne = QStringLiteral("\r\n");

TCustomTraceur::TypeHorloge& Horloge() {
    static TCustomTraceur::TypeHorloge h = nullptr;
    return h;
}

QDateTime Maintenant() { return Horloge() ? Horloge()() : QDateTime::currentDateTime(); }

std::unique_ptr<TCustomTraceur>& Global() {
    static std::unique_ptr<TCustomTraceur> t;
    return t;
}

TCompteurModule gModuleTraceur;
void InitialiserTraceur() { gModuleTraceur.Initialiser(); }
void FinaliserTraceur() {
    if (gModuleTraceur.Finaliser())
        Global().reset();
}

// The text without its trailing blanks and control characters.
QString SansFinBlanche(const QString& ATexte) {
    qsizetype n = ATexte.size();
    while (n > 0 && ATexte.at(n - 1).unicode() <= 0x20)
        --n;
    return ATexte.left(n);
}

} // namespace

const TModule ModuleTraceur = {"Traceur", &InitialiserTraceur, &FinaliserTraceur};

void TCustomTraceur::PoserHorloge(TypeHorloge AHorloge) { Horloge() = AHorloge; }

TCustomTraceur::TCustomTraceur(const QString& ANomFichier) {
    if (!ANomFichier.isEmpty()) {
        try {
            if (QFileInfo(ANomFichier).isFile()) {
                FStream = std::make_unique<TFluxFichier>(ANomFichier, win::fmOpenWrite | win::fmShareDenyWrite);
                FStream->Seek(0, TypeOrigineFlux::soFin);
            } else {
                FStream = std::make_unique<TFluxFichier>(ANomFichier, win::fmCreate | win::fmShareDenyWrite);
            }
            FFichier = true;
        } catch (const Exception&) {
            // Not reported: the tracer writes to memory instead.
            FStream.reset();
        }
    }
    if (!FStream)
        FStream = std::make_unique<TFluxMemoire>();
}

TCustomTraceur::~TCustomTraceur() = default;

QString TCustomTraceur::ConstruireLigne(const QString& AChaine) {
    QString ligne;
    if (FAvecNumerosDeLigne)
        ligne += Format(QStringLiteral("[ %5d ] "), {FLigneCourante});
    if (FAvecDateEtHeure)
        ligne += Maintenant().toString(QStringLiteral("dd/MM/yy HH:mm:ss")) + QStringLiteral(" | ");
    if (FIndentation != 0) {
        const QString indent(FIndentation * FTailleIndent, u' ');
        QString texte = AChaine;
        texte.replace(kFinLigne, kFinLigne + indent);
        ligne += indent + texte + kFinLigne;
    } else {
        ligne += AChaine + kFinLigne;
    }
    return ligne;
}

QString TCustomTraceur::TracerChaine(const QString& AChaine) {
    if (!FActif || AChaine.isEmpty())
        return QString();
    ++FLigneCourante;
    const QString ligne = ConstruireLigne(AChaine);
    QByteArray octets = ligne.toUtf8();
    if (FStream->Position() == 0)
        octets.prepend("\xEF\xBB\xBF");
    if (FStream->Write(octets.constData(), octets.size()) != octets.size())
        throw EWriteError(TexteErreurEcriture());
    if (FOnTraceChangeEvent)
        FOnTraceChangeEvent(this, ligne);
    return ligne;
}

QString TCustomTraceur::TracerChaine(const QString& AFormat, std::initializer_list<TVarRec> AArguments) {
    return TracerChaine(Format(AFormat, AArguments));
}

QString TCustomTraceur::TracerDebutParagraphe(const QString&, const QString& ANomParagraphe) {
    return TracerChaine(ANomParagraphe);
}

QString TCustomTraceur::TracerFinParagraphe(const QString&) { return QString(); }

QString TCustomTraceur::TracerAttribut(const QString& ANom, const QString& AValeur) {
    return TracerChaine(ANom + QStringLiteral(" = ") + AValeur);
}

void TCustomTraceur::Effacer() {
    FStream->SetSize(0);
    FStream->SetPosition(0);
}

QString TCustomTraceur::TracerDebutParagraphe(TCustomTraceur* ATraceur, const QString& AType, const QString& ANom) {
    return ATraceur ? ATraceur->TracerDebutParagraphe(AType, ANom) : QString();
}
QString TCustomTraceur::TracerChaine(TCustomTraceur* ATraceur, const QString& AChaine) {
    return ATraceur ? ATraceur->TracerChaine(AChaine) : QString();
}
QString TCustomTraceur::TracerFinParagraphe(TCustomTraceur* ATraceur, const QString& AType) {
    return ATraceur ? ATraceur->TracerFinParagraphe(AType) : QString();
}
QString TCustomTraceur::TracerAttribut(TCustomTraceur* ATraceur, const QString& ANom, const QString& AValeur) {
    return ATraceur ? ATraceur->TracerAttribut(ANom, AValeur) : QString();
}

QString TTraceurTexte::TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe) {
    const QString r = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
    SetIndentation(Indentation() + 1);
    return r;
}

QString TTraceurTexte::TracerFinParagraphe(const QString& ATypeParagraphe) {
    SetIndentation(Indentation() - 1);
    return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

QString TTraceurDebugSonde::TracerChaine(const QString& AChaine) {
    const QString ligne = TTraceurTexte::TracerChaine(AChaine);
    if (!ligne.isEmpty())
        SortieDebogueur(SansFinBlanche(ligne));
    return ligne;
}

TCustomTraceur* TraceurGlobal() {
    std::unique_ptr<TCustomTraceur>& t = Global();
    if (!t)
        t = std::make_unique<TCustomTraceur>();
    return t.get();
}

QString TCustomTracable::TracerObjet(ITracable* AObjet, const QString& ANomClasse, bool AComplet,
                                     TCustomTraceur* ATraceur) {
    if (!AObjet || !AObjet->GetTraceActive())
        return QString();
    TCustomTraceur* traceur = ATraceur ? ATraceur : TraceurGlobal();
    QString r = traceur->TracerDebutParagraphe(QStringLiteral("classe"), ANomClasse);
    traceur->SetIndentation(traceur->Indentation() + 1);
    r += AObjet->TracerAttributs(traceur);
    r += AObjet->TracerElements(AComplet, traceur);
    traceur->SetIndentation(traceur->Indentation() - 1);
    r += traceur->TracerFinParagraphe(QStringLiteral("classe"));
    return r;
}

QString TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    return TracerObjet(this, ClassName(), AComplet, ATraceur);
}

} // namespace vsm
