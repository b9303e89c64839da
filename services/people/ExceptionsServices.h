#pragma once
// The refusals of the school-data services. Each crosses a service boundary
// with its class and its fields (written after its parent's, read back in the
// same order). The class of a table travels as its class name ("TXiEleve").

#include "core/calendar/Domaine.h"
#include "core/meta/ExceptionSerialisable.h"

namespace vsm {

class TXiClientServeur_;

// The class name of a table, as the refusals carry it.
QString NomClasseTable(const TXiClientServeur_* ATable);

// An argument a service cannot accept.
class EArgumentInvalide : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EArgumentInvalide)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable)

// An article submitted with references to articles that do not exist.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide)
public:
    EContenuArticleAvecRefInvalide() = default;
    // "Article <class> spécifié avec références invalides".
    explicit EContenuArticleAvecRefInvalide(const TXiClientServeur_* ATableXi);
    // A ready message; no table class.
    explicit EContenuArticleAvecRefInvalide(const QString& AMessage) : EExceptionSerialisable(AMessage) {}

    const QString& ClasseXi() const { return FClasseXi; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FClasseXi;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide, EExceptionSerialisable)

// One reference of an operation designates no article.
class EReferenceInvalide : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EReferenceInvalide)
public:
    EReferenceInvalide() = default;
    // "Référence <class> <number> invalide lors de : <APrefixe>"; APrefixe says
    // what was being done ("passage en argument", "accès cours").
    EReferenceInvalide(const TXiClientServeur_* ATableXi, const QString& APrefixe, uint32_t ANumero);
    // A ready message; no table class, number 0.
    explicit EReferenceInvalide(const QString& AMessage) : EExceptionSerialisable(AMessage) {}

    const QString& ClasseXi() const { return FClasseXi; }
    uint32_t Numero() const { return FNumero; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FClasseXi;
    uint32_t FNumero = 0;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable)

// An operation that does not apply to the articles given.
class EOperationNonApplicable : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EOperationNonApplicable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable)

// A change of a course's weeks refused because of public holidays.
class EAmenagementDomaineFerie : public EOperationNonApplicable {
    VSM_EXCEPTION_SERIALISABLE(EAmenagementDomaineFerie)
public:
    EAmenagementDomaineFerie() = default;
    // The message AMsg; keeps the weeks of ADomaineConflit.
    EAmenagementDomaineFerie(const TypeDomaine& ADomaineConflit, const QString& AMsg)
        : EOperationNonApplicable(AMsg), FSemainesConflit(ADomaineConflit.FSemaines) {}

    // The weeks in conflict, as a domain that is not marked empty.
    TypeDomaine DomaineConflit() const;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TypeDomaineHebdomadaire FSemainesConflit;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EAmenagementDomaineFerie, EOperationNonApplicable)

// An internal inconsistency.
class EErreurAnormale : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(EErreurAnormale)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EErreurAnormale, EExceptionSerialisable)

// Makes these classes (and those of the substitute placement) known by name,
// so that a stream can rebuild them.
void DeclarerExceptionsServices();

} // namespace vsm
