#pragma once
// The settings command "MP": one setting of one parameter block changed,
// with its new value(s) as parameter boxes by name. Aimed at the data block
// "PARAMBASE", which hands it to the settings object of the block.
//
// Body after the target's name: the block key (string), the setting number
// (32-bit), the number of boxes (32-bit), then for each box its name (string)
// and the box with its class, its value alone. Boxes are written in the order
// they were added, so that the same change always gives the same bytes.

#include "store/commands/CommandeModification.h"
#include "store/commands/ParametresBasePersistants.h"

#include <utility>
#include <vector>

namespace vsm {

class TCommandeModificationParametreBase : public TCommandeModification {
public:
    static const TClasseCommandeModification Classe;
    static constexpr TGUID GuidAlias = "{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"_guid;

    // For reading.
    TCommandeModificationParametreBase() = default;
    // Every box is taken under the name it carries (an unnamed box under the
    // empty name; a later box of the same name replaces the earlier one).
    TCommandeModificationParametreBase(TCustomNetDonnee* ACible, const TArrayParametres& AParametres,
                                       int32_t ANumeroParametre, const QString& ACle);
    ~TCommandeModificationParametreBase() override;

    const TClasseObjetSerialisable* ClasseSerialisable() const override { return &Classe; }
    // "MP".
    IPtr<IMetaInfo> GetMetaInfoAlias() override;

    void EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // A count that the bytes left cannot hold, or an entry that is not a
    // parameter box, is a read failure.
    void LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    const QString& Cle() const { return FCle; }
    int32_t NumeroParametre() const { return FNumeroParametre; }
    const TDictionnaireParametres& Parametres() const { return FParametres; }
    int32_t NombreParametres() const { return int32_t(FOrdre.size()); }

    // Declares the class and its tag, so that a reader knows "MP" before any
    // command was written.
    static void Declarer();

private:
    void Ajouter(const QString& ANom, const IPtr<ICustomParametre>& AParametre);

    QString FCle;
    int32_t FNumeroParametre = 0;
    TDictionnaireParametres FParametres;
    std::vector<std::pair<QString, IPtr<ICustomParametre>>> FOrdre;
};

} // namespace vsm
