// TSyntaxMemo: the code editor for scripts and SQL. It colours the text and has a bar below it for an error message.
#pragma once

#include <QPlainTextEdit>

class QLabel;

namespace qv {

enum class TSyntax { PascalScript, SQL };

class TSyntaxMemo : public QPlainTextEdit {
public:
    explicit TSyntaxMemo(TSyntax syntax, QWidget* parent = nullptr);

    /// Both count from 1, and are held within the text.
    void SetCaret(int line, int column);
    /// Shows the bar until the text changes; an empty message hides it.
    void ShowErrorMessage(const QString& message);
    QString ErrorMessage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceErrorBar();

    QLabel* FErrorBar;
};

}  // namespace qv
