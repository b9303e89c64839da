#pragma once
// The one-call facades through which screens and imports change records:
// each facade procedure performs one operation of a business service on the
// current base and answers whether it succeeded. Written once here, in its
// variants; a facade unit TraitementsAmb_<X> is a list of one-line procedures
// over them.
//
// A failure (no proxy for the service, a refusal raised by the service, an
// error of the store) gives false, and is written to the developer trace with
// the operation's name and the exception; the pair variant alone lets the
// service's exceptions through.
// Main thread only.

#include "core/meta/Resultat.h"
#include "services/facades/AccesseursServices.h"
#include "store/net/ResultatOperationTableau.h"
#include "store/xi/BaseXi.h"
#include "store/xi/GestionCourant.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vsm::traitements {

using TNumeros = std::vector<uint32_t>;

// Runs AAction: true when it returned, false when it raised (traced under AOperation).
bool Executer(const char* AOperation, const std::function<void()>& AAction);

// Raises the internal error of a service that does not answer its interface.
[[noreturn]] void ErreurInterfaceService(const TGUID& AIID);

// The service I of the current base; raises when the base has none that answers I.
template <class I>
IPtr<I> ServiceCourant() {
    IPtr<I> service;
    Service<I>(BaseXiCourante(), service);
    if (!service)
        ErreurInterfaceService(I::IID);
    return service;
}

// The current-record manager of the current base's table of class TTable.
template <class TTable>
TGestionCourant_& GestionCourante() {
    TTable* table = BaseXiCourante()->template GetTableDeClasse<TTable>();
    if (!table || !table->GestionCourant())
        throw Exception(QStringLiteral("Erreur interne : table sans article courant"));
    return *table->GestionCourant();
}

// Plain: AAppel(service) with the operation's own arguments.
template <class I, class F>
bool Simple(const char* AOperation, F&& AAppel) {
    return Executer(AOperation, [&] { AAppel(*ServiceCourant<I>()); });
}

// Creating, current record set: AAppel(service, out new number); then the new
// record becomes the current record of the service's table (TTable).
template <class I, class TTable, class F>
bool Creation(const char* AOperation, F&& AAppel) {
    bool courant = false;
    const bool execute = Executer(AOperation, [&] {
        uint32_t numero = 0;
        AAppel(*ServiceCourant<I>(), numero);
        courant = GestionCourante<TTable>().Acceder(numero);
    });
    return execute && courant;
}

// On the current record: the number of the table's current record (0 when
// none), read before any handling, for the plain variant.
template <class TTable>
uint32_t NumeroCourant() {
    return GestionCourante<TTable>().Numero();
}

// Array with result object: an empty array gives true without a call; else
// AAppel(service, numbers, OOT_ContinuerSiErreur) -> IPtr<IResultat>; true when
// no result comes back or it is no error.
template <class I, class F>
bool Tableau(const char* AOperation, const TNumeros& ANumeros, F&& AAppel) {
    if (ANumeros.empty())
        return true;
    bool sansErreur = false;
    const bool execute = Executer(AOperation, [&] {
        IPtr<IResultat> resultat = AAppel(*ServiceCourant<I>(), ANumeros, OOT_ContinuerSiErreur);
        sansErreur = !resultat || !resultat->EstErreur();
    });
    return execute && sansErreur;
}

// Person in charge of a company: AResponsable(company, out record number)
// finds the first person of the company marked in charge; false without a
// call when there is none; else AAppel(service, that number) as the plain variant.
template <class I, class F>
bool ResponsableEntreprise(const char* AOperation, uint32_t ANumeroEntreprise,
                           const std::function<bool(uint32_t, uint32_t&)>& AResponsable, F&& AAppel) {
    bool trouve = false;
    const bool execute = Executer(AOperation, [&] {
        uint32_t numero = 0;
        trouve = AResponsable(ANumeroEntreprise, numero);
        if (trouve)
            AAppel(*ServiceCourant<I>(), numero);
    });
    return execute && trouve;
}

// Relation of a pair: ARelation() gives the relation's record number (0 when
// the pair has none: false); else AAppel(service, number) and true. The
// service's exceptions reach the caller.
template <class I, class F>
bool Paire(const std::function<uint32_t()>& ARelation, F&& AAppel) {
    const uint32_t numero = ARelation();
    if (numero == 0)
        return false;
    AAppel(*ServiceCourant<I>(), numero);
    return true;
}

} // namespace vsm::traitements
