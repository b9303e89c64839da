#pragma once
// The texts of a communication with a student's family: its date, the person
// spoken to, the medium or the letter sent, the staff member and the comment.

#include "model/tables/decl/Communications.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesVisuPersonnel;
class TXiCommunication;
class TXiMedia;

class TRequetesVisuCommunication : public TRequetesVisu {
public:
    TRequetesVisuCommunication(TBaseXi* ABase, TRequetesVisuPersonnel* ARequetesVisuPersonnel,
                               TXiCommunication* AXiCommunication, TXiMedia* AXiMedia);

    void Date(uint32_t ACommunication, QString& ATexte) const;
    void Date(const TypeCommunication& ACommunication, QString& ATexte) const;
    void Interlocuteur(uint32_t ACommunication, QString& ATexte) const;
    void Interlocuteur(const TypeCommunication& ACommunication, QString& ATexte) const;
    // On one line: each CR LF pair becomes one blank.
    void Commentaire(uint32_t ACommunication, QString& ATexte) const;
    void Commentaire(const TypeCommunication& ACommunication, QString& ATexte) const;
    // The label of the medium. A communication made by a sent letter is named
    // after the letter's type, which the message queries will give; until
    // they exist its text stays empty rather than naming the wrong medium.
    void Media(uint32_t ACommunication, QString& ATexte) const;
    void Media(const TypeCommunication& ACommunication, QString& ATexte) const;
    void Personnel(uint32_t ACommunication, int AMode, QString& ATexte) const;
    void Personnel(const TypeCommunication& ACommunication, int AMode, QString& ATexte) const;

private:
    bool Lire(uint32_t ACommunication, TypeCommunication& AArticle) const;

    TRequetesVisuPersonnel* FRequetesVisuPersonnel;
    TXiCommunication* FXiCommunication;
    TXiMedia* FXiMedia;
};

} // namespace vsm
