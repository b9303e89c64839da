#pragma once
// Modification commands: the serialisable record of one change made to a
// named data block of a stored base (an article of a stored table "MA", a
// parameter block "MP", a notification "NO"). A command is turned into the
// bytes of one "CMD" section by the base's command reader-writer, travels in
// its transaction and ends appended to the base file; the same bytes read
// back create the command again, which applies itself to its block.
//
// Each command class writes a short tag instead of its class name: the tag is
// a meta-information of its own, paired with the class's entry the first time
// the class's entry is asked for.

#include "core/meta/ObjetSerialisable.h"
#include "core/meta/Resultat.h"
#include "store/net/FSFichierCommandes.h"

#include <QtCore/QByteArray>

#include <memory>

namespace vsm {

class TCustomNetDonnee;
class TBinaryFormatter;
class TFluxMemoire;
class TNetFormatter;
struct IListeNetFormatterClass;

enum TypeActionCommandeSerialisee : uint8_t {
    // The command goes into the base file.
    ACS_EcritureDansFichier = 0,
    // The command is broadcast to connected clients.
    ACS_DiffusionClient = 1,
};

// A set of TypeActionCommandeSerialisee, one byte, bit n for the action of value n.
using TypeActionsCommandeSerialisee = uint8_t;
inline constexpr TypeActionsCommandeSerialisee ActionCommande(TypeActionCommandeSerialisee AAction) {
    return TypeActionsCommandeSerialisee(1u << AAction);
}
inline constexpr bool ContientAction(TypeActionsCommandeSerialisee AActions, TypeActionCommandeSerialisee AAction) {
    return (AActions & ActionCommande(AAction)) != 0;
}
// {ACS_EcritureDansFichier, ACS_DiffusionClient}: what every command of this program asks.
inline constexpr TypeActionsCommandeSerialisee ActionsCommandeToutes =
    ActionCommande(ACS_EcritureDansFichier) | ActionCommande(ACS_DiffusionClient);

// One command as bytes: exactly one "CMD" section.
struct TypeCommandeSerialisee {
    QByteArray Flux;
    TypeActionsCommandeSerialisee Actions = 0;
};

// The class reference of a command class.
struct TClasseCommandeModification : TClasseObjetSerialisable {};

class TCommandeModification : public TObjetSerialisable, public IFSFichierCommandes, public ICommandeExecutable {
    VSM_INTERFACES(TObjetSerialisable, IFSFichierCommandes, ICommandeExecutable)
public:
    static const TClasseCommandeModification Classe;

    // For reading: the target comes from the stream.
    TCommandeModification() = default;
    TCommandeModification(TCustomNetDonnee* ACible, TypeActionsCommandeSerialisee AActions);
    ~TCommandeModification() override;

    const TClasseObjetSerialisable* ClasseSerialisable() const override { return &Classe; }

    // The block the command changes; not owned (the base owns its blocks).
    TCustomNetDonnee* Cible() const { return FCible; }
    TypeActionsCommandeSerialisee Actions() const { return FActions; }

    // The class's entry, paired with its tag's entry the first time.
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
    // The target's name; subclasses call it first, then write their fields.
    void EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Reads a name and takes as target the block of that name in the
    // formatter's context: an unknown name is the context's not-found error,
    // an object that is not a data block is EInvalidCast.
    void LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // The class's tag, registered under a GUID of its own.
    virtual IPtr<IMetaInfo> GetMetaInfoAlias() = 0;

    // Hands the command to its target, which applies it; AErreur: its error, if any.
    void Executer(IPtr<IErreur>& AErreur) override;

    // Pairs the class entry with the tag entry; a class already paired is left as it is.
    static void LierAlias(IMetaInfoClasse* AMetaInfoClasse, IMetaInfo* AMetaInfoAlias);
    // The tag entry of a command class, registered under AGuid and named ATag.
    static IPtr<IMetaInfo> DeclarerAlias(const TGUID& AGuid, const QString& ATag);
    // Declares a command class and pairs it with its tag, so that files can be
    // read before any command of the class was written (module initialisation).
    static void DeclarerClasse(const TClasseObjetSerialisable* AClasse);

protected:
    void SetCible(TCustomNetDonnee* ACible) { FCible = ACible; }

private:
    TCustomNetDonnee* FCible = nullptr;
    TypeActionsCommandeSerialisee FActions = ActionsCommandeToutes;
};

// Turns commands into "CMD" sections and applies streams of them. Each stored
// base that has a formatter owns one.
class TLectureEcritureCommandesModifications {
public:
    // The net formatter is of the list's current class, over a UTF-8 binary
    // formatter on the working stream; the context resolves block names.
    TLectureEcritureCommandesModifications(IPtr<IListeNetFormatterClass> AListeNetFormatterClass,
                                           IPtr<IContexteSerialisation> AContexteSerialisation);
    ~TLectureEcritureCommandesModifications();
    TLectureEcritureCommandesModifications(const TLectureEcritureCommandesModifications&) = delete;
    TLectureEcritureCommandesModifications& operator=(const TLectureEcritureCommandesModifications&) = delete;

    // The bytes of one "CMD" section holding ACommande, with its actions.
    // EExceptionEcritureCommande when it cannot be written.
    TypeCommandeSerialisee SerialiserCommande(TCommandeModification* ACommande);
    // Reads and executes, in order, every command section at the start of
    // AOctets; stops at the first bytes that are not one. A failure stops
    // the loop and goes on to the caller.
    void LireCommandes(const QByteArray& AOctets);

    IContexteSerialisation* ContexteSerialisation() const { return FContexteSerialisation.get(); }

private:
    IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
    std::unique_ptr<TFluxMemoire> FStreamTravail;
    TBinaryFormatter* FFormatter = nullptr;
    IPtr<IInterface> FGardeFormatter;
    TNetFormatter* FNetFormatter = nullptr;
    IPtr<IInterface> FGardeNetFormatter;
    IPtr<IContexteSerialisation> FContexteSerialisation;
};

} // namespace vsm
