#include "core/objects/DictionnaireExtensions.h"

#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NomDeClasse.h"
#include "platform/rtl/Threads.h"

#include <QtCore/QDebug>
#include <iterator>
#include <typeinfo>
#include <utility>

namespace vsm {

namespace {

bool gVerifierComptageReference = false;

// The class of the object behind an interface, for diagnostics.
QString NomImplementation(IInterface* AExtension) {
    if (!AExtension)
        return QString();
    if (TObjetInterfacable* objet = ObjetDe(AExtension))
        return objet->ClassName();
    return NomDeClasse(typeid(*AExtension));
}

// One AddRef and one Release to read the count of an extension being removed.
// A diagnostic build reports an extension that is still held elsewhere.
void SonderComptageReference(IInterface* AExtension) {
    AExtension->AddRef();
    const int32_t restant = AExtension->Release();
    // `restant` includes the reference the removal itself still holds.
#ifndef NDEBUG
    if (restant > 1)
        qDebug().noquote() << QStringLiteral("SupprimerExtension : %1 encore référencée %2 fois")
                                  .arg(NomImplementation(AExtension))
                                  .arg(restant - 1);
#else
    (void)restant;
#endif
}

} // namespace

// TDictionnaireExtensions

TDictionnaireExtensions::TDictionnaireExtensions() = default;

TDictionnaireExtensions::~TDictionnaireExtensions() { ViderExtensions(); }

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGUID, IInterface* AExtension) {
    if (FIndex.find(AGUID) != FIndex.end())
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FEntrees.push_back(TEntree{AGUID, IPtr<IInterface>(AExtension)});
    try {
        FIndex.emplace(AGUID, std::prev(FEntrees.end()));
    } catch (...) {
        FEntrees.pop_back();
        throw;
    }
}

void TDictionnaireExtensions::AjouterExtension(const std::vector<TGUID>& AGUIDs, IInterface* AExtension) {
    for (const TGUID& guid : AGUIDs)
        AjouterExtension(guid, AExtension);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGUID) const {
    const auto trouve = FIndex.find(AGUID);
    return trouve == FIndex.end() ? IPtr<IInterface>() : trouve->second->Extension;
}

IPtr<IInterface> TDictionnaireExtensions::Retirer(TListe::iterator AEntree) {
    IPtr<IInterface> extension = std::move(AEntree->Extension);
    FIndex.erase(AEntree->GUID);
    FEntrees.erase(AEntree);
    return extension;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGUID, bool AVerifierNonReferencee) {
    const auto trouve = FIndex.find(AGUID);
    if (trouve == FIndex.end())
        return;
    // Held here until the end of the call: releasing the other entries below
    // can never destroy it half-way, and re-entrant calls from its destructor
    // find a consistent registry.
    const IPtr<IInterface> extension = Retirer(trouve->second);
    if (!extension)
        return;
    for (auto entree = FEntrees.begin(); entree != FEntrees.end();) {
        const auto suivante = std::next(entree);
        if (entree->Extension.get() == extension.get())
            Retirer(entree);
        entree = suivante;
    }
    if (AVerifierNonReferencee || gVerifierComptageReference)
        SonderComptageReference(extension.get());
}

void TDictionnaireExtensions::ViderExtensions() {
    // One entry at a time, latest first: a service released here may still look
    // up the services registered before it, and whatever its destructor adds is
    // removed too.
    while (!FEntrees.empty())
        Retirer(std::prev(FEntrees.end())).reset();
}

QString TDictionnaireExtensions::FormatterExtensions() const {
    QString resultat;
    for (const TEntree& entree : FEntrees) {
        if (!resultat.isEmpty())
            resultat += QStringLiteral(", ");
        resultat += u'"' + NomImplementation(entree.Extension.get()) + u'"';
    }
    return resultat;
}

void TDictionnaireExtensions::PoserVerifierComptageReference(bool AValeur) { gVerifierComptageReference = AValeur; }

bool TDictionnaireExtensions::VerifierComptageReference() { return gVerifierComptageReference; }

// TSingletonDictionnaireExtensions

namespace {
TDictionnaireExtensions* gInstance = nullptr;
} // namespace

const TInfoClasseFinalisable TSingletonDictionnaireExtensions::Classe = {"TSingletonDictionnaireExtensions",
                                                                         &TSingletonDictionnaireExtensions::Finaliser};

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Instance() {
    if (!gInstance) {
        gInstance = new TDictionnaireExtensions;
        TClasseFinalisable::InscrireFinalisation(&Classe);
    }
    return *gInstance;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGUID, IInterface* AExtension) {
    Instance().AjouterExtension(AGUID, AExtension);
}

void TSingletonDictionnaireExtensions::AjouterExtension(const std::vector<TGUID>& AGUIDs, IInterface* AExtension) {
    Instance().AjouterExtension(AGUIDs, AExtension);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGUID, bool AVerifierNonReferencee) {
    Instance().SupprimerExtension(AGUID, AVerifierNonReferencee);
}

void TSingletonDictionnaireExtensions::ViderExtensions() { Instance().ViderExtensions(); }

QString TSingletonDictionnaireExtensions::FormatterExtensions() { return Instance().FormatterExtensions(); }

IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGUID) {
    // Main-thread services are never handed to (nor counted by) another thread.
    if (!EstThreadPrincipal())
        return nullptr;
    return Instance().GetExtension(AGUID);
}

void TSingletonDictionnaireExtensions::Finaliser() {
    TDictionnaireExtensions* instance = std::exchange(gInstance, nullptr);
    delete instance;
}

void LeverExtensionNonTrouvee(const QString& ANom) {
    throw Exception(QStringLiteral("Erreur interne : Extension \"") + ANom + QStringLiteral("\" non trouvée"));
}

} // namespace vsm
