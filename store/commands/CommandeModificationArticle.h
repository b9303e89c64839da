#pragma once
// The article command "MA": one creation, modification or deletion of an
// article of a stored table, carrying the article's record in the table's
// stored layout. A command read back keeps its article as bytes and decodes
// it only when its record or number is first asked for.
//
// Body after the target's name: the kind (32-bit), then a blob (32-bit count,
// bytes) holding the serialised article: its number (unsigned 32-bit), the
// stored record size (32-bit, read back and not used), the stored record.

#include "store/commands/CommandeModification.h"
#include "store/net/NetXi.h"

#include <memory>

namespace vsm {

// An article of a stored table in the table's stored layout, with its number.
class TArticleNetXiSerialise : public TObjetSerialisable, public IFSFichierCommandes {
    VSM_INTERFACES(TObjetSerialisable, IFSFichierCommandes)
    VSM_OBJET_SERIALISABLE(TArticleNetXiSerialise)
public:
    TArticleNetXiSerialise() = default;
    // The article ANumero of ATable converted to the stored layout; with 0
    // (or no such article) the buffer stays empty.
    TArticleNetXiSerialise(TNetXi* ATable, uint32_t ANumero);
    ~TArticleNetXiSerialise() override;

    TNetXi* Table() const { return FTable; }
    uint32_t Numero() const { return FNumero; }
    // The record in the table's stored layout.
    const void* Enregistrement() const { return FTampon.Valeur(); }

    // Number, record size, record.
    void EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // The same behind a version byte 0, which reading skips.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TNetXi* FTable = nullptr;
    TTamponEnregistrement FTampon;
    uint32_t FNumero = 0;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TArticleNetXiSerialise, TObjetSerialisable)

class TCommandeModificationArticle : public TCommandeModification {
public:
    static const TClasseCommandeModification Classe;
    // The GUID of the tag "MA".
    static constexpr TGUID GuidAlias = "{51FE3DCF-49BA-482C-843B-55AB0950D83A}"_guid;

    // For reading.
    TCommandeModificationArticle();
    // AGenre: GenreArticleCreation, GenreArticleModification or
    // GenreArticleSuppression; the article is taken from the table now.
    TCommandeModificationArticle(TNetXi* ATable, uint32_t ANumero, int32_t AGenre);
    ~TCommandeModificationArticle() override;

    const TClasseObjetSerialisable* ClasseSerialisable() const override { return &Classe; }
    IPtr<IMetaInfo> GetMetaInfoAlias() override;

    int32_t Genre() const { return FGenre; }
    // Decode the article first when the command was read back.
    uint32_t NumeroArticle();
    const void* Enregistrement();
    // Whether the article has been decoded (always, for a recorded command).
    bool ArticleDecode() const { return FArticle != nullptr; }

    void EcrireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void LireCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TArticleNetXiSerialise* Article();

    int32_t FGenre = 0;
    // Only on a command read back: the blob of the article and its formatter.
    std::unique_ptr<TFluxMemoire> FFluxArticle;
    IPtr<IInterface> FGardeFormatter;
    TBinaryFormatter* FFormatterArticle = nullptr;
    TypeClasseFormatSerialisation FFormat = nullptr;
    IPtr<IInterface> FGardeArticle;
    TArticleNetXiSerialise* FArticle = nullptr;
};

} // namespace vsm
