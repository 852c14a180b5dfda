/*
 * Asks the step machine anew at each press, so no answer is stored.
 */
#include "quest/tutorial/call_in_tutor_step.h"

#include "quest/tutorial/tutor_steps.h"

void CallInTutorStep::OnPointerDown(engine::PointerEventData&) {
  if (TutorSteps::inst && TutorSteps::inst->IsStepIs(isTutorStepIs)) onClick.Invoke();
}
