#pragma once
// The run of a service operation over an array of articles: the single
// operation is applied to each number in turn; a failure of the exception
// family goes to the result under the caller's option (with
// OOT_AnnulerSiErreur the result is raised at once as EResultat), any other
// exception passes through. No transaction is opened here: the elements done
// before a failure keep their changes.
// Main thread only.

#include "store/net/ResultatOperationTableau.h"

#include <functional>
#include <span>

namespace vsm {

// AResultat (bound to ATable here) collects the failures. AEnregistrerSucces:
// each element that succeeds is counted as done. Answers the result when
// AOption is OOT_ContinuerSiErreurRetourSucces or some element failed, else null.
IPtr<IResultat> ExecuterSurTableau(IPtr<IEditionResultatOperationTableau> AResultat, TXiClientServeur_* ATable,
                                   std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                   const std::function<void(uint32_t ANumero)>& AOperation,
                                   bool AEnregistrerSucces = true);

// Refuses arrays shorter than the count an operation walks through, before
// anything is read past their end.
void VerifierTailleTableau(std::span<const uint32_t> ATableau, size_t ANombre, const char* ANomTableau);

} // namespace vsm
