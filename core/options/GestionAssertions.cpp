#include "core/options/GestionAssertions.h"

#include "core/containers/EnsembleString.h"
#include "core/options/OptionsLibrairies.h"
#include "platform/rtl/Debogueur.h"

#include <QtCore/QFileInfo>

#include <mutex>
#include <utility>

namespace vsm {

namespace {

int DialogueParDefaut(const QString&, const QString&, const QString&) { return 0; }

struct TEtat {
    std::mutex Verrou;
    TypeGestionnaireAssertion Precedent = nullptr;
    TypeDialogueAssertion Dialogue = &DialogueParDefaut;
    // Sites ignored at the user's request, as "file(line)".
    TypeEnsembleString Ignores;
};

TEtat& Etat() {
    static TEtat etat;
    return etat;
}

QString Site(const QString& AFichier, int ALigne) { return AFichier + u'(' + QString::number(ALigne) + u')'; }

} // namespace

TypeDialogueAssertion PoserDialogueAssertion(TypeDialogueAssertion ADialogue) {
    std::lock_guard verrou(Etat().Verrou);
    return std::exchange(Etat().Dialogue, ADialogue ? ADialogue : &DialogueParDefaut);
}

void InstallerGestionAssertions() {
    TEtat& e = Etat();
    std::lock_guard verrou(e.Verrou);
    const TypeGestionnaireAssertion precedent = PoserGestionnaireAssertion(&GestionnaireAssertionOptions);
    // Installed twice: keep the handler found the first time, never ourselves.
    if (precedent != &GestionnaireAssertionOptions)
        e.Precedent = precedent;
    e.Ignores.Clear();
}

void DesinstallerGestionAssertions() {
    TEtat& e = Etat();
    std::lock_guard verrou(e.Verrou);
    if (GestionnaireAssertion() == &GestionnaireAssertionOptions)
        PoserGestionnaireAssertion(e.Precedent);
    e.Precedent = nullptr;
    e.Ignores.Clear();
}

void GestionnaireAssertionOptions(const QString& AMessage, const QString& AFichier, int ALigne, const void* ASite) {
    TEtat& e = Etat();
    switch (OptionsLibrairies().assertions.asm_int_3) {
    case cAssertAsmInt3:
        if (DebogueurPresent())
            PointArretDebogueur();
        return;
    case cAssertDialogue:
        break;
    default: {
        TypeGestionnaireAssertion precedent;
        {
            std::lock_guard verrou(e.Verrou);
            precedent = e.Precedent ? e.Precedent : &GestionnaireAssertionStandard;
        }
        precedent(AMessage, AFichier, ALigne, ASite);
        return;
    }
    }

    const QString site = Site(AFichier, ALigne);
    TypeDialogueAssertion dialogue;
    {
        std::lock_guard verrou(e.Verrou);
        if (e.Ignores.Contains(site))
            return;
        dialogue = e.Dialogue;
    }
    const QString ligne = QString::number(ALigne);
    if (DebogueurPresent())
        SortieDebogueur(QStringLiteral("Assertion non valide ") + AFichier + u'(' + ligne + QStringLiteral(") :") +
                        AMessage);
    const QString detail = QFileInfo(AFichier).fileName() + QStringLiteral(" (ligne ") + ligne + u')';
    QString message = AMessage;
    QString titre;
    if (message.trimmed().isEmpty()) {
        titre = QStringLiteral("Assertion non valide : ") + detail;
        message = QStringLiteral("(Aucun message)");
    } else if (message == QStringLiteral("Echec de l'assertion"))
        titre = message;
    else
        titre = QStringLiteral("Assertion non valide : ") + message;
    const QString texte = detail + QStringLiteral("\n\n") + message;
    const QString confirmation = QStringLiteral("Etes vous certains de vouloir désactiver cette assertion ?\n\n") +
                                 AFichier + QStringLiteral("\nLigne : ") + ligne;
    switch (dialogue(titre, texte, confirmation)) {
    case 2: {
        std::lock_guard verrou(e.Verrou);
        e.Ignores.Add(site);
        break;
    }
    case 1:
        if (DebogueurPresent())
            PointArretDebogueur();
        break;
    default:
        break;
    }
}

} // namespace vsm
