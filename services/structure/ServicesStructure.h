#pragma once
// What every teaching-structure service shares: the binding of its
// article-number arguments to their tables, and the deletion of every article
// of a table through the array form of a service's deletion. The array forms
// themselves run through ExecuterSurTableau; a service reaches another one
// with ServiceRequis on its proxy list.
// Main thread only.

#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace vsm {

struct IInfoServiceInvocable;
class TXiClientServeur_;

// One article-number argument of an operation and the table its numbers
// belong to ("ATableauX.Elements" for the elements of an array argument).
struct TLiaisonNumeroArticle {
    const char* Operation;
    const char* Argument;
    TXiClientServeur_* Table;
};

// Binds each argument to its table; an operation or argument that the
// description does not have is an internal error.
void LierNumerosArticles(IInfoServiceInvocable* AInfo, std::initializer_list<TLiaisonNumeroArticle> ALiaisons);

// The array form of a deletion over every live article of ATable, in
// ascending order, built-in articles included (they fail with the
// default-article refusal like any other element).
using TSuppressionTableau =
    std::function<IPtr<IResultat>(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption)>;
IPtr<IResultat> SupprimerToutes(const TXiClientServeur_& ATable, TypeOptionOperationTableau AOption,
                                const TSuppressionTableau& ASupprimerTableau);

} // namespace vsm
