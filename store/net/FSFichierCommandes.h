#pragma once
// What the base file needs to know of modification commands without knowing
// their classes: the serialisation way of command files, and the two
// interfaces that pair a command class with the short tag ("MP", "MA", "NO")
// written in its place. The command classes and their pairing live with the
// commands; the base file formatter only follows the pairing.

#include "core/meta/FormatSerialisation.h"
#include "core/meta/MetaInfo.h"
#include "core/meta/Resultat.h"

namespace vsm {

// Answered by the meta-information of a command class: the tag written for it.
struct IAvecAliasCommande : IInterface {
    static constexpr TGUID IID = "{6F1C2A84-3B5D-4E07-9A61-0D8E4B72C5F3}"_guid;
    virtual IPtr<IMetaInfo> GetAliasCommande() = 0;
};

// Answered by the meta-information of a tag: the command class it stands for.
struct IAliasCommande : IInterface {
    static constexpr TGUID IID = "{A2D94E17-58C6-4F3B-B0E2-7C1F6A93D845}"_guid;
    virtual IPtr<IMetaInfo> GetMetaInfoCommande() = 0;
};

// An object that writes and reads itself in a command file.
struct IFSFichierCommandes : IInterface {
    static constexpr TGUID IID = "{3E8B70C5-D416-4A29-8F5D-62B1C09E7A34}"_guid;
    virtual void EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// A command read back from a base file, which applies itself to its target
// (the stored base executes what its file's command sections hold through it).
struct ICommandeExecutable : IInterface {
    static constexpr TGUID IID = "{C5B1E8D2-4A73-4F06-9E2B-7D8F1A6C3E59}"_guid;
    // AErreur: the target's error, if any.
    virtual void Executer(IPtr<IErreur>& AErreur) = 0;
};

// The way of command files: through IFSFichierCommandes, else as TFSComplet.
extern const TInfoFormatSerialisation TFSFichierCommandes;

} // namespace vsm
