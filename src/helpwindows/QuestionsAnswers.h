// The Questions & Answers window: three questions on Smart Handling with
// their answers in a styled, read-only field, the label words in bold. One
// window at most, `QuestionsAnswers::instance()`, built hidden (its text
// already styled) and shown by its opener; "Close" or the close box
// destroys it, and the next opening builds and styles it afresh.
#pragma once

#include "platform/ui/EditField.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SingleWindow.h"

class QuestionsAnswers : public Platform::SingleWindow<QuestionsAnswers> {
 public:
  QuestionsAnswers();

  Platform::EditField& textField = Find<Platform::EditField>("textField");
  Platform::PushButton& CloseiWebButton = Find<Platform::PushButton>("CloseiWebButton");

  void textField_Open();
  void CloseiWebButton_Action();
};
