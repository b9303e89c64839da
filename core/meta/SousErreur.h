#pragma once
// Gathering errors under one titled error: the title error is made only when
// the first sub-error arrives, so a run without failure builds nothing.

#include "core/meta/Resultat.h"
#include "platform/rtl/Format.h"

namespace vsm {

// Adds ASousErreur (when not null) under AErreur, which becomes a new
// TErreur(ATitre) when still null.
void AjouterSousErreur(IResultat* ASousErreur, IPtr<IErreur>& AErreur, const QString& ATitre);
void AjouterSousErreur(IResultat* ASousErreur, IPtr<IResultat>& AErreur, const QString& ATitre);
// Any interface, taken as a result; one that is not a result is ignored.
void AjouterSousErreur(IInterface* ASousErreur, IPtr<IErreur>& AErreur, const QString& ATitre);
// The same with a title formatted only when it is needed.
void AjouterSousErreur(IResultat* ASousErreur, IPtr<IErreur>& AErreur, const QString& AFormatTitre,
                       std::initializer_list<TVarRec> AArguments);
void AjouterSousErreur(IResultat* ASousErreur, IPtr<IResultat>& AErreur, const QString& AFormatTitre,
                       std::initializer_list<TVarRec> AArguments);
void AjouterSousErreur(IInterface* ASousErreur, IPtr<IErreur>& AErreur, const QString& AFormatTitre,
                       std::initializer_list<TVarRec> AArguments);

template <class T, class E>
void AjouterSousErreur(const IPtr<T>& ASousErreur, IPtr<E>& AErreur, const QString& ATitre) {
    AjouterSousErreur(ASousErreur.get(), AErreur, ATitre);
}
template <class T, class E>
void AjouterSousErreur(const IPtr<T>& ASousErreur, IPtr<E>& AErreur, const QString& AFormatTitre,
                       std::initializer_list<TVarRec> AArguments) {
    AjouterSousErreur(ASousErreur.get(), AErreur, AFormatTitre, AArguments);
}

} // namespace vsm
