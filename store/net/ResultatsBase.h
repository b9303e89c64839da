#pragma once
// The error results of table operations: what the stored table, the store and
// the services return or raise when an article cannot be created, modified,
// deleted or found.

#include "core/meta/ResultatBase.h"
#include "store/xi/XiClientServeur.h"

namespace vsm {

struct IBaseArticleInexistant : IInterface {
    static constexpr TGUID IID = "{2B7E4C19-8A3D-4F60-9E15-C4D2A0B6F873}"_guid;
};

// A refusal on one table. The stored table is held through its persistence
// link (its stored name), the store table directly; neither is written.
class TResultatBaseOperationTable : public TResultatBase {
    VSM_OBJET_SERIALISABLE(TResultatBaseOperationTable)
public:
    void SetTables(IPtr<IPersistanceXi> ANetXi, TXiClientServeur_* AXi) {
        FNetXi = std::move(ANetXi);
        FXi = AXi;
    }
    const IPtr<IPersistanceXi>& NetXi() const { return FNetXi; }
    TXiClientServeur_* Xi() const { return FXi; }

private:
    IPtr<IPersistanceXi> FNetXi;
    TXiClientServeur_* FXi = nullptr;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public IBaseArticleInexistant {
    VSM_INTERFACES(TResultatBaseOperationTable, IBaseArticleInexistant)
    VSM_OBJET_SERIALISABLE(TResultatBaseArticleInexistant)
public:
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)

// A refusal that may name the index that refused it; one that does counts as a
// cancellation.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
    VSM_OBJET_SERIALISABLE(TResultatBaseInfosIndex)
public:
    TResultatBaseInfosIndex() = default;
    explicit TResultatBaseInfosIndex(const QString& AInfosIndex) : FInfosIndex(AInfosIndex) {}

    bool AInfosIndex() const { return !FInfosIndex.isEmpty(); }
    const QString& InfosIndex() const { return FInfosIndex; }
    void SetInfosIndex(const QString& AInfosIndex) { FInfosIndex = AInfosIndex; }
    bool EstAnnulation() override { return AInfosIndex(); }

    // The inherited result, then the index information.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

protected:
    // ATexte, followed under the `debug` option by the index and the stored name.
    QString MessageAvecIndex(const QString& ATexte);

private:
    QString FInfosIndex;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
    VSM_OBJET_SERIALISABLE(TResultatBaseCreationImpossible)
public:
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
    VSM_OBJET_SERIALISABLE(TResultatBaseModificationImpossible)
public:
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
    VSM_OBJET_SERIALISABLE(TResultatBaseSuppressionImpossible)
public:
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
    VSM_OBJET_SERIALISABLE(TResultatBaseArticleParDefaut)
public:
    QString Message() override;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

// Declares the result classes above for reading back.
void DeclarerClassesResultatsBase();

} // namespace vsm
