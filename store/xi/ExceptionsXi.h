#pragma once
// Refusals of the store tables. Callers tell them apart by class, never by
// message; the message is fixed when the exception is built, and the `debug`
// developer option adds the details (table, references).

#include "platform/rtl/Exceptions.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vsm {

class TXi_;

// A reference from one table to another, as the refusals report it.
struct IReferencementXi {
    virtual ~IReferencementXi() = default;
    virtual QString ToString() const = 0;
    // The text of the reference followed by the referencing article numbers.
    virtual QString ToStringAvecNumeros(std::span<const uint32_t> ANumeros) const = 0;
};
using TReferencements = std::vector<std::shared_ptr<const IReferencementXi>>;

// An incoming reference with the articles that still use the article to delete.
struct TypeReferencementAvecNumeros {
    std::shared_ptr<const IReferencementXi> FReferencement;
    std::vector<uint32_t> FNumeros;
};

// A number that designates no live article.
class EExceptionArticleInexistant : public Exception {
public:
    EExceptionArticleInexistant(const TXi_* ATable, uint32_t ANumero);
    const TXi_* Table() const { return FTable; }
    uint32_t Numero() const { return FNumero; }
    VSM_EXCEPTION_MEMBRES(EExceptionArticleInexistant)

private:
    const TXi_* FTable;
    uint32_t FNumero;
};

// The common base of the refusals of client-server tables; never raised itself.
class EOperationImpossibleCS : public Exception {
public:
    using Exception::Exception;
    VSM_EXCEPTION_MEMBRES(EOperationImpossibleCS)
};

// A write would store a reference to a missing or forbidden article.
class EExceptionReferencementInvalide : public EOperationImpossibleCS {
public:
    explicit EExceptionReferencementInvalide(TReferencements AReferencements);
    const TReferencements& Referencements() const { return FReferencements; }
    VSM_EXCEPTION_MEMBRES(EExceptionReferencementInvalide)

private:
    TReferencements FReferencements;
};

// The article to delete is still referred to. AReferencements are the incoming
// references that have referencing articles for ANumeroArticle; they are kept
// (and named in the message) only under the `debug` option.
class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
public:
    EExceptionReferencementArticleSurSuppression(const TXi_* ATable,
                                                 const std::vector<TypeReferencementAvecNumeros>& AReferencements,
                                                 uint32_t ANumeroArticle);
    const TReferencements& Referencements() const { return FReferencements; }
    const TXi_* Table() const { return FTable; }
    uint32_t NumeroArticle() const { return FNumeroArticle; }
    VSM_EXCEPTION_MEMBRES(EExceptionReferencementArticleSurSuppression)

private:
    TReferencements FReferencements;
    const TXi_* FTable;
    uint32_t FNumeroArticle;
};

// A modification changes the ident field. Deliberately not an EOperationImpossibleCS.
class EExceptionModificationIdent : public Exception {
public:
    EExceptionModificationIdent();
    VSM_EXCEPTION_MEMBRES(EExceptionModificationIdent)
};

class EExceptionModificationImpossible : public EOperationImpossibleCS {
public:
    EExceptionModificationImpossible();
    VSM_EXCEPTION_MEMBRES(EExceptionModificationImpossible)
};

class EExceptionCreationImpossible : public EOperationImpossibleCS {
public:
    explicit EExceptionCreationImpossible(const TXi_* ATable);
    VSM_EXCEPTION_MEMBRES(EExceptionCreationImpossible)
};

} // namespace vsm
