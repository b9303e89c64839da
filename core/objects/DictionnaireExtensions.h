#pragma once
// The process-wide service locator: every service the program publishes is
// registered under the GUID of its interface and looked up by it, so that low
// layers reach the services of higher ones without knowing them.

#include "core/objects/ClasseFinalisable.h"
#include "platform/rtl/Interface.h"

#include <QtCore/QString>
#include <list>
#include <unordered_map>
#include <vector>

namespace vsm {

// A map from interface GUID to the one interface registered under it. It holds
// one counted reference per entry; one interface may sit under several GUIDs.
// Entries keep their order of registration (the listing follows it).
class TDictionnaireExtensions {
public:
    TDictionnaireExtensions();
    // Releases every stored interface.
    ~TDictionnaireExtensions();
    TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
    TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;

    // Raises EListError "Doublons non autorisés" when AGUID is already present;
    // the registry is then unchanged.
    void AjouterExtension(const TGUID& AGUID, IInterface* AExtension);
    // The same interface under each GUID in order; a duplicate stops the loop
    // and the GUIDs before it stay registered.
    void AjouterExtension(const std::vector<TGUID>& AGUIDs, IInterface* AExtension);
    // A counted copy of the stored interface, or null. Never raises.
    IPtr<IInterface> GetExtension(const TGUID& AGUID) const;
    // Removes AGUID and every other GUID under which the very same interface is
    // stored. Nothing happens when AGUID is absent. With AVerifierNonReferencee
    // (or the developer flag below) the reference count of the extension is
    // probed; the probe never changes the removal.
    void SupprimerExtension(const TGUID& AGUID, bool AVerifierNonReferencee = false);
    // Removes every entry, the most recently registered first.
    void ViderExtensions();
    // "\"TClasseA\", \"TClasseB\"": the implementing classes in registration order.
    QString FormatterExtensions() const;
    int NbExtensions() const { return int(FEntrees.size()); }

    // Developer flag: probe the reference count on every removal. Set by the
    // developer options; off by default.
    static void PoserVerifierComptageReference(bool AValeur);
    static bool VerifierComptageReference();

private:
    struct TEntree {
        TGUID GUID;
        IPtr<IInterface> Extension;
    };
    using TListe = std::list<TEntree>;

    // Takes the entry out of the map and hands its reference to the caller.
    IPtr<IInterface> Retirer(TListe::iterator AEntree);

    TListe FEntrees;
    std::unordered_map<TGUID, TListe::iterator, TGUIDHash> FIndex;
};

// The one registry of the program, created on first use and freed by the
// finalisation of static classes at program end.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
public:
    // These forward to the instance on whatever thread they are called; callers
    // make them on the main thread.
    static void AjouterExtension(const TGUID& AGUID, IInterface* AExtension);
    static void AjouterExtension(const std::vector<TGUID>& AGUIDs, IInterface* AExtension);
    static void SupprimerExtension(const TGUID& AGUID, bool AVerifierNonReferencee = false);
    static void ViderExtensions();
    static QString FormatterExtensions();
    // On the main thread, the stored interface (or null); on any other thread,
    // null without touching the registry.
    static IPtr<IInterface> GetExtension(const TGUID& AGUID);

    // Forgets the instance first, then frees it: a call made while the stored
    // objects are being released works on a new, empty instance.
    static void Finaliser();
    // The class reference registered for finalisation.
    static const TInfoClasseFinalisable Classe;

private:
    static TDictionnaireExtensions& Instance();
};

// Raises "Erreur interne : Extension "<ANom>" non trouvée".
[[noreturn]] void LeverExtensionNonTrouvee(const QString& ANom);

// The registered extension of interface I, converted to I; null when missing.
template <class I>
IPtr<I> Extension() {
    return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

// The same for a service its callers cannot do without: raises when missing.
template <class I>
IPtr<I> ExtensionRequise(const QString& ANom) {
    IPtr<I> resultat = Extension<I>();
    if (!resultat)
        LeverExtensionNonTrouvee(ANom);
    return resultat;
}

} // namespace vsm
