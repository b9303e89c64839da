#pragma once
// The parameter serializer of one table's articles: packed, an article travels
// in its table's stored record layout (the layout of the base file), written
// and read by the table's stored form. The store sits above this library, so
// the serializer reaches the table, its stored form and the stored base
// through the three interfaces below, which the store implements.

#include "core/invocation/SerialisateurParametreRaw.h"

namespace vsm {

// What the serializer needs of an in-memory table.
struct ITableArticlesInvocation : IInterface {
    static constexpr TGUID IID = "{471589BD-FE07-467A-8EC1-4387CA7A5125}"_guid;
    virtual int32_t TailleArticle() = 0;
    // Copies an article (its strings and arrays included) over another one.
    virtual void CopierArticle(const void* ASource, void* ADestination) = 0;
    virtual void ReinitialiserArticle(void* AArticle) = 0;
    // The name of the table's stored form.
    virtual QString NomNetTable() = 0;
};

// What it needs of a table's stored form: one article to or from a formatter.
// A conversion that reports an error raises it (the result's Lever).
struct INetTableArticlesInvocation : IInterface {
    static constexpr TGUID IID = "{507C0978-6218-4DB8-B289-2B0992471EE9}"_guid;
    virtual QString NomNetTable() = 0;
    virtual ITableArticlesInvocation* Table() = 0;
    virtual void EcrireArticle(const void* AArticle, IFormatter* AFormateur) = 0;
    virtual void LireArticle(void* AArticle, IFormatter* AFormateur) = 0;
};

// The stored base, as a formatter's context: its stored tables by name.
struct IContexteNetTablesInvocation : IInterface {
    static constexpr TGUID IID = "{81DD1000-E760-42C1-9C27-B3B4241C773C}"_guid;
    // Null when the base has no stored table of that name.
    virtual INetTableArticlesInvocation* NetTableDeNom(const QString& ANom) = 0;
};

class TSerialisateurArticle : public TSerialisateurParametreRaw {
    VSM_OBJET_SERIALISABLE(TSerialisateurArticle)
public:
    TSerialisateurArticle() = default;
    // Neither the table nor its stored form is owned.
    explicit TSerialisateurArticle(ITableArticlesInvocation* ATable);

    ITableArticlesInvocation* Table() const { return FTable; }
    INetTableArticlesInvocation* NetTable() const { return FNetTable; }

    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;

    // The raw settings, then the stored table's name.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Rebinds to the context's stored table of that name; a name the context does
    // not know (or no context) leaves the serializer unbound: packing an article
    // with it then raises.
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Taille", "NomNetTable".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    ITableArticlesInvocation* TableRequise();
    INetTableArticlesInvocation* NetTableRequise(IFormatter* AFormateur);
    void ChercherNetTable(IFormatter* AFormateur, const QString& ANom);

    ITableArticlesInvocation* FTable = nullptr;
    INetTableArticlesInvocation* FNetTable = nullptr;
    QString FNomNetTable;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw)

struct IInfoServiceInvocable;

namespace SerialisateurArticle {
// Makes an article serializer of ATable the serializer of argument AArgument of
// operation AOperation; raises when the operation or the argument does not exist.
void AffecterSerialisateurArticle(IInfoServiceInvocable* AInfo, const QString& AOperation, const QString& AArgument,
                                  ITableArticlesInvocation* ATable);
} // namespace SerialisateurArticle

} // namespace vsm
