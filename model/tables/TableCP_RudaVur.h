#pragma once
// The accounts of students, teachers, staff and guardians in the RudaVur
// e-mail service for schools.

#include "model/tables/decl/Utilisateurs.h"

namespace vsm {

// The caption of an account state ("RudaVur actif"...); empty for the states
// that have none.
QString LibellesEtatRudaVur(TypeEtatRudaVur AEtat);

class TXiRudaVur : public TXiRudaVur_Base {
public:
    using TXiRudaVur_Base::TXiRudaVur_Base;

    // Lookups by article number: the account's value, or for a missing account
    // an empty address, an empty password and ELE_DemandeCreation.
    QString EmailDeNumero(uint32_t ANumero) const;
    TypeMotDePasseChiffre MotDePasseDeNumero(uint32_t ANumero) const;
    TypeEtatRudaVur EtatDeNumero(uint32_t ANumero) const;

    // A new account is synchronised until it changes.
    void InitialiserArticleVide(TypeRudaVur& AArticle) override;
};

} // namespace vsm
